#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/WavFile.h"

namespace pf {

class OpenAlMixer;

// OpenAL Soft mixing into memory instead of a device (ALC_SOFT_loopback): deterministic, needs no
// sound hardware, and what it renders can be written to a WAV file. Each frame renders exactly
// the frame's duration of stereo 16-bit sound.
class LoopbackAudioBackend : public AudioBackend {
public:
    static constexpr int kDefaultFrequency = 44100;

    // nullptr after a log line when the OpenAL library has no loopback support.
    static std::unique_ptr<LoopbackAudioBackend> Open(int frequency = kDefaultFrequency);
    ~LoopbackAudioBackend() override;

    const char* name() const override { return "loopback"; }
    void StartVoice(VoiceId id, const VoiceState& state) override;
    void UpdateVoice(VoiceId id, const VoiceState& state) override;
    void StopVoice(VoiceId id) override;
    void SetListener(const ListenerState& listener) override;
    void Mix(double seconds) override;

    // Renders this many sample frames now.
    void Render(std::size_t frames);
    // Everything rendered so far (up to the record limit), stereo.
    const PcmData& recording() const { return recording_; }
    void ClearRecording() { recording_.samples.clear(); }
    // Keeps at most this many seconds; later sound is mixed but not kept.
    void SetRecordLimit(double seconds) { recordLimitSeconds_ = seconds; }
    bool WriteWav(const std::filesystem::path& file, std::string& error) const;
    // Whether the mix is kept under full scale, as on the real device.
    bool limiterOn() const;

private:
    LoopbackAudioBackend(std::unique_ptr<OpenAlMixer> mixer, void* render, int frequency);

    std::unique_ptr<OpenAlMixer> mixer_;
    void* render_;  // alcRenderSamplesSOFT
    PcmData recording_;
    double pendingFrames_ = 0.0;
    double recordLimitSeconds_ = 60.0;
    int mixesSinceCollect_ = 0;
};

}  // namespace pf

#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace pf {

class OpenAlMixer;

// The machine's sound output through OpenAL Soft (3D sound with distance fall-off).
class OpenAlBackend : public AudioBackend {
public:
    // The default output device, or nullptr after one log line when the machine has none (the
    // caller then plays silently). ALSOFT_DRIVERS / ALSOFT_CONF choose OpenAL Soft's drivers, e.g.
    // "null" for a silent real-time device or the "wave" writer.
    static std::unique_ptr<OpenAlBackend> Open();
    ~OpenAlBackend() override;

    const char* name() const override { return "openal"; }
    void StartVoice(VoiceId id, const VoiceState& state) override;
    void UpdateVoice(VoiceId id, const VoiceState& state) override;
    void StopVoice(VoiceId id) override;
    void SetListener(const ListenerState& listener) override;
    void Mix(double seconds) override;

private:
    explicit OpenAlBackend(std::unique_ptr<OpenAlMixer> mixer);
    std::unique_ptr<OpenAlMixer> mixer_;
    int framesSinceCollect_ = 0;
};

}  // namespace pf

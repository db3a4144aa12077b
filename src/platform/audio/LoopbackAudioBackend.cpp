/*
 * Renders OpenAL's mix into memory on request and appends it to a recording that can be saved as
 * WAV. Voice and listener calls go straight to the mixer; Mix turns the elapsed time into a whole
 * number of frames and Render produces them, so sound advances by the time passed in and not by a
 * clock.
 */
#include "platform/audio/LoopbackAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/OpenAlMixer.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

LPALCRENDERSAMPLESSOFT RenderFn(void* p) { return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(p); }

}  // namespace

std::unique_ptr<LoopbackAudioBackend> LoopbackAudioBackend::Open(int frequency) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Error("Sound: the OpenAL library cannot render to memory (no ALC_SOFT_loopback)");
        return nullptr;
    }
    auto openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = openDevice ? openDevice(nullptr) : nullptr;
    if (!device) {
        Log::Error("Sound: the OpenAL loopback device could not be opened");
        return nullptr;
    }
    void* render = reinterpret_cast<void*>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    // Stereo shorts must match the block Render fills, two 16-bit samples per frame; the final 0
    // ends the list.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!render) {
        Log::Error("Sound: the OpenAL loopback device cannot render");
        alcCloseDevice(device);
        return nullptr;
    }
    auto mixer = OpenAlMixer::Create(device, attributes);
    // Create has already closed the device when it fails, so it must not be closed again here.
    if (!mixer) return nullptr;
    return std::unique_ptr<LoopbackAudioBackend>(new LoopbackAudioBackend(std::move(mixer), render, frequency));
}

LoopbackAudioBackend::LoopbackAudioBackend(std::unique_ptr<OpenAlMixer> mixer, void* render, int frequency)
    : mixer_(std::move(mixer)), render_(render) {
    recording_.channels = 2;
    recording_.frequency = frequency;
}

// Defaulted here because the header only forward-declares OpenAlMixer, and deleting it needs the
// full type.
LoopbackAudioBackend::~LoopbackAudioBackend() = default;

void LoopbackAudioBackend::StartVoice(VoiceId id, const VoiceState& state) { mixer_->Start(id, state); }
void LoopbackAudioBackend::UpdateVoice(VoiceId id, const VoiceState& state) { mixer_->Update(id, state); }
void LoopbackAudioBackend::StopVoice(VoiceId id) { mixer_->Stop(id); }
void LoopbackAudioBackend::SetListener(const ListenerState& listener) { mixer_->SetListener(listener); }

void LoopbackAudioBackend::Mix(double seconds) {
    // The fraction of a frame is carried over so that rounding does not build up: 1/64 s at 44100
    // Hz is 689.0625 frames, which renders 689 and leaves 0.0625, giving one extra frame every 16
    // mixes.
    pendingFrames_ += std::max(0.0, seconds) * recording_.frequency;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    Render(static_cast<std::size_t>(whole));
    if (++mixesSinceCollect_ >= 600) {
        mixesSinceCollect_ = 0;
        mixer_->CollectBuffers();
    }
}

void LoopbackAudioBackend::Render(std::size_t frames) {
    if (frames == 0) return;
    mixer_->MakeCurrent();
    std::vector<std::int16_t> block(frames * 2);
    RenderFn(render_)(mixer_->device(), block.data(), static_cast<ALCsizei>(frames));
    // Cutting to whole frames before doubling keeps left and right together: 60 s at 44100 Hz
    // allows 5292000 samples. Past the limit the block is still rendered, which keeps the voices
    // moving.
    const std::size_t limit = static_cast<std::size_t>(recordLimitSeconds_ * recording_.frequency) * 2;
    const std::size_t room = limit > recording_.samples.size() ? limit - recording_.samples.size() : 0;
    recording_.samples.insert(recording_.samples.end(), block.begin(), block.begin() + std::min(room, block.size()));
}

bool LoopbackAudioBackend::limiterOn() const { return mixer_->limiterOn(); }

bool LoopbackAudioBackend::WriteWav(const std::filesystem::path& file, std::string& error) const {
    return WavFile::Write(file, recording_, error);
}

}  // namespace pf

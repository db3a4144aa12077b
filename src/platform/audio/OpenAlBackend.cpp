#include "platform/audio/OpenAlBackend.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/OpenAlMixer.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

// Opening the default device on a machine with no sound at all makes the sound libraries print
// a page of complaints; we look first and say it once ourselves.
bool MayHaveSoundOutput() {
#ifdef __linux__
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("ALSOFT_CONF") || std::getenv("PULSE_SERVER")) return true;
    if (Exists("/dev/snd") || Exists("/dev/dsp")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && Exists(std::filesystem::path(run) / "pulse/native"))
        return true;
    if (const char* home = std::getenv("HOME"); home && Exists(std::filesystem::path(home) / ".alsoftrc")) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    if (!MayHaveSoundOutput()) {
        Log::Info("Sound: this machine has no sound device; the game plays silently");
        return nullptr;
    }
#ifdef __linux__
    // OpenAL Soft's own log goes to stderr; our one line below says what matters.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#endif
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Info("Sound: no sound device could be opened; the game plays silently");
        return nullptr;
    }
    std::string deviceName = alcGetString(device, ALC_DEVICE_SPECIFIER) ? alcGetString(device, ALC_DEVICE_SPECIFIER) : "";
    auto mixer = OpenAlMixer::Create(device, nullptr);
    if (!mixer) return nullptr;
    Log::Info("Sound: playing on '" + deviceName + "'");
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(mixer)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<OpenAlMixer> mixer) : mixer_(std::move(mixer)) {}
OpenAlBackend::~OpenAlBackend() = default;

void OpenAlBackend::StartVoice(VoiceId id, const VoiceState& state) { mixer_->Start(id, state); }
void OpenAlBackend::UpdateVoice(VoiceId id, const VoiceState& state) { mixer_->Update(id, state); }
void OpenAlBackend::StopVoice(VoiceId id) { mixer_->Stop(id); }
void OpenAlBackend::SetListener(const ListenerState& listener) { mixer_->SetListener(listener); }

void OpenAlBackend::Mix(double) {
    // The device mixes on its own thread; now and then drop buffers of clips nobody uses.
    if (++framesSinceCollect_ >= 600) {
        framesSinceCollect_ = 0;
        mixer_->CollectBuffers();
    }
}

}  // namespace pf

/*
 * Sets a runtime up for sound: picks the output backend, registers the components and the clip
 * loader, and gives the backend to a new AudioSystem owned by the runtime.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/LoopbackAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"

namespace pf {

std::unique_ptr<AudioBackend> MakeAudioBackend(AudioBackendKind kind) {
    switch (kind) {
        case AudioBackendKind::Device:
            // A failed open leaves the switch and reaches the null backend below.
            if (auto device = OpenAlBackend::Open()) return device;
            break;
        case AudioBackendKind::Loopback:
            if (auto loopback = LoopbackAudioBackend::Open()) return loopback;
            break;
        case AudioBackendKind::Null:
            break;
    }
    return std::make_unique<NullAudioBackend>();
}

void RegisterAudioComponents() {
    PF_REGISTER_COMPONENT(AudioSource);
    PF_REGISTER_COMPONENT(AudioListener);
}

AudioSystem& InstallAudio(Runtime& runtime, std::unique_ptr<AudioBackend> backend) {
    RegisterAudioComponents();
    // The backend must be asked before the next line moves it away. If it is not audible, Ogg
    // clips put off decoding until their samples are needed.
    AudioClipLoader::Register(runtime.assets(), backend && backend->audible() ? ClipSamples::Decoded : ClipSamples::WhenAsked);
    return runtime.AddSubsystem(std::make_unique<AudioSystem>(std::move(backend)));
}

AudioSystem& InstallAudio(Runtime& runtime, AudioBackendKind kind) {
    return InstallAudio(runtime, MakeAudioBackend(kind));
}

}  // namespace pf

#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace pf {

class Runtime;
class AudioSystem;

enum class AudioBackendKind {
    Device,    // the machine's sound output; silent (null) when it has none
    Null,      // headless: nothing is heard
    Loopback,  // mixed into memory, deterministic (tests, WAV capture)
};

// Makes a backend of that kind. Never fails: a missing device or loopback support gives the null
// backend after one log line.
std::unique_ptr<AudioBackend> MakeAudioBackend(AudioBackendKind kind);

// Registers "AudioSource" and "AudioListener" with the component registry (idempotent).
void RegisterAudioComponents();

// Sets a runtime up for sound: components, the clip loader and the audio service.
AudioSystem& InstallAudio(Runtime& runtime, AudioBackendKind kind);
AudioSystem& InstallAudio(Runtime& runtime, std::unique_ptr<AudioBackend> backend);

}  // namespace pf

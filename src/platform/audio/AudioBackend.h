#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"

namespace pf {

// What one playing sound (a voice) should sound like this frame. The audio service owns the
// playback clock; a backend only makes the voices heard.
struct VoiceState {
    std::shared_ptr<const AudioClip> clip;
    double time = 0.0;  // seconds into the clip; where a (re)start begins
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool spatial = true;           // positioned in the world; otherwise flat, heard as is
    Vec3 position{0.0f};           // world position (engine coordinates) of a spatial voice
    float minDistance = 1.0f;      // full volume up to here
    float maxDistance = 500.0f;    // no further fall-off beyond here
};

struct ListenerState {
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    float gain = 1.0f;  // the master volume
};

// The output side of the audio service: the real device (OpenAL Soft), a loopback renderer that
// mixes into memory, or nothing at all (headless).
class AudioBackend {
public:
    using VoiceId = std::uint32_t;

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Whether anything this backend plays is heard (or rendered): if not, clips need no samples.
    virtual bool audible() const { return true; }

    // Starts the voice at state.time, replacing whatever that voice played before.
    virtual void StartVoice(VoiceId id, const VoiceState& state) = 0;
    // Follows the voice's volume, pitch, loop, pause and position.
    virtual void UpdateVoice(VoiceId id, const VoiceState& state) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    virtual void SetListener(const ListenerState& listener) = 0;
    // Called once a frame after the voices are up to date, with the frame's real duration. A
    // backend that has no clock of its own (loopback) renders that much sound here.
    virtual void Mix(double /*seconds*/) {}
};

}  // namespace pf

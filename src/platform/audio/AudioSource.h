#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

class AudioSystem;

// The channel of the mix a source belongs to; the audio service scales each by its own volume
// under the master volume (the player's settings).
enum class AudioMixGroup { Effects, Music, Voice };
inline auto EnumEntries(AudioMixGroup) {
    return std::array<EnumEntry<AudioMixGroup>, 3>{{
        {"Effects", AudioMixGroup::Effects}, {"Music", AudioMixGroup::Music}, {"Voice", AudioMixGroup::Voice}}};
}

// A sound emitter on a scene object. It plays its `clip` (Play/Stop/Pause) and any number of
// overlapping one-shots (PlayOneShot). A spatial source is heard from its object's position with
// distance fall-off; a flat one is heard as is, wherever the listener is. Playback time runs in
// real time (a paused game keeps its sounds), counted by the audio service, so headless and
// windowed runs agree on when a clip ends.
//
// The fields are read every frame: setting `volume` takes effect at once; assigning another
// `clip` while it plays stops it (Play starts the new one).
class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 16;  // further one-shots replace the oldest

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed, 0.05..4
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the source is enabled
    bool spatial = true;
    float minDistance = 1.0f;    // full volume within this distance (metres)
    float maxDistance = 500.0f;  // the volume stops falling beyond this
    AudioMixGroup mixGroup = AudioMixGroup::Effects;

    // Plays `clip` from its start (restarting it when it already plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once at volume x volumeScale, beside whatever else plays.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // True while the clip or a one-shot sounds (paused sounds count as not playing).
    bool isPlaying() const;
    bool isPaused() const { return main_.active && main_.paused; }
    // Seconds into the clip; 0 when stopped.
    float time() const { return main_.active ? static_cast<float>(main_.time) : 0.0f; }
    void SetTime(float seconds);
    int playingOneShots() const { return static_cast<int>(oneShots_.size()); }

    static void DescribeFields(FieldTable<AudioSource>& t);

    // One sound of this source, advanced by the audio service.
    struct Voice {
        std::uint32_t id = 0;  // the service's voice id; 0 until first heard
        std::shared_ptr<AudioClip> clip;
        double time = 0.0;
        float volumeScale = 1.0f;
        bool active = false;
        bool paused = false;
        bool restart = false;  // the backend must (re)start it at `time`
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    bool CanPlay() const;
    void Release(Voice& voice);

    Voice main_;
    std::vector<Voice> oneShots_;
    AudioSystem* system_ = nullptr;
};

}  // namespace pf

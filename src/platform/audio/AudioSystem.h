#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Subsystem.h"

namespace pf {

class AudioListener;

// The audio service: keeps the enabled sources and listeners, counts their playback time and
// makes the backend play them. Runs at the end of every frame with the frame's real duration,
// after every object has moved.
class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // The audio service of the current runtime, or nullptr when it has none.
    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }
    template <class T>
    T* backendAs() {
        return dynamic_cast<T*>(backend_.get());
    }

    // Scales everything heard (the player's volume setting), 0..1.
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    // Scales the sources of one mix group (under the master volume), 0..1.
    float groupVolume(AudioMixGroup group) const { return groupVolumes_[static_cast<std::size_t>(group)]; }
    void SetGroupVolume(AudioMixGroup group, float volume);
    AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

    // Brings the backend up to date, lets it mix `seconds`, then advances every voice by that
    // much; non-looping sounds that reach their end stop.
    void Update(double seconds);
    void EndFrame() override;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    std::size_t sourceCount() const { return sources_.size(); }

private:
    VoiceState BaseState(const AudioSource& source) const;
    void Sync(AudioSource& source);
    void SyncVoice(AudioSource::Voice& voice, const VoiceState& state);
    void Advance(AudioSource& source, double seconds);
    void UpdateListener();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;  // in the order enabled
    float masterVolume_ = 1.0f;
    std::array<float, 3> groupVolumes_{1.0f, 1.0f, 1.0f};
    std::uint32_t nextVoiceId_ = 1;
};

}  // namespace pf

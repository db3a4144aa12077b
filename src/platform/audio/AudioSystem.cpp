/*
 * Runs the playback clock and keeps the backend in step with the sources. Components register
 * themselves while enabled, and the lists hold plain pointers, so each must unregister before it
 * goes away. Every frame Update sets the listener, syncs all voices to the backend, lets it mix,
 * and only then advances the clock and drops finished voices. The backend never reports an end: a
 * sound is over when its counted time reaches the clip's length.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Runtime.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace pf {
namespace {

// The lower bound is above zero, so an unpaused voice keeps moving whatever pitch is set.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    // The world goes before the services, so every source has left by now.
    sources_.clear();
    listeners_.clear();
}

AudioSystem* AudioSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<AudioSystem>() : nullptr;
}

void AudioSystem::SetMasterVolume(float volume) { masterVolume_ = Mathf::Clamp01(volume); }

void AudioSystem::SetGroupVolume(AudioMixGroup group, float volume) {
    groupVolumes_[static_cast<std::size_t>(group)] = Mathf::Clamp01(volume);
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { EraseValue(sources_, &source); }

void AudioSystem::Register(AudioListener& listener) {
    // Removing it first moves a listener that registers again to the end, keeping the list in
    // order of enabling.
    EraseValue(listeners_, &listener);
    listeners_.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) { EraseValue(listeners_, &listener); }

// Unscaled time, so sounds go on while game time is slowed or stopped.
void AudioSystem::EndFrame() { Update(Time::unscaledDeltaTime()); }

void AudioSystem::Update(double seconds) {
    UpdateListener();
    // Syncing before Advance lets a new sound start at its own time; advancing first could end a
    // very short one before it was heard.
    for (AudioSource* s : sources_) Sync(*s);
    backend_->Mix(seconds);
    for (AudioSource* s : sources_) Advance(*s, seconds);
}

void AudioSystem::UpdateListener() {
    ListenerState l;
    if (AudioListener* active = activeListener()) {
        const Transform& t = active->transform();
        l.position = t.position();
        l.forward = t.forward();
        l.up = t.up();
    }
    // The master volume is applied only here, not in the voices' gain, or it would count twice.
    l.gain = masterVolume_;
    backend_->SetListener(l);
}

// Fills in what all voices of a source share; clip, time, loop and pause are left to Sync. Volume
// 0.5 in a group at 0.5 gives a gain of 0.25.
VoiceState AudioSystem::BaseState(const AudioSource& source) const {
    VoiceState s;
    s.gain = Mathf::Clamp01(source.volume) * groupVolume(source.mixGroup);
    s.pitch = std::clamp(source.pitch, kMinPitch, kMaxPitch);
    s.spatial = source.spatial;
    s.position = source.transform().position();
    s.minDistance = source.minDistance;
    s.maxDistance = source.maxDistance;
    return s;
}

void AudioSystem::SyncVoice(AudioSource::Voice& voice, const VoiceState& state) {
    // A first-time voice has nothing to update in the backend, so it must be started.
    if (voice.id == 0) {
        voice.id = nextVoiceId_++;
        voice.restart = true;
    }
    if (voice.restart) {
        backend_->StartVoice(voice.id, state);
        voice.restart = false;
    } else {
        backend_->UpdateVoice(voice.id, state);
    }
}

void AudioSystem::Sync(AudioSource& source) {
    AudioSource::Voice& main = source.main_;
    // Another clip assigned while the old one plays silences it, as a player would expect.
    if (main.active && main.clip != source.clip) source.Release(main);
    const VoiceState base = BaseState(source);
    if (main.active) {
        VoiceState s = base;
        s.clip = main.clip;
        s.time = main.time;
        s.loop = source.loop;
        s.paused = main.paused;
        SyncVoice(main, s);
    }
    // One-shots keep the default of not looping, even when the source loops.
    for (AudioSource::Voice& v : source.oneShots_) {
        VoiceState s = base;
        s.clip = v.clip;
        s.time = v.time;
        s.gain *= v.volumeScale;
        s.paused = v.paused;
        SyncVoice(v, s);
    }
}

void AudioSystem::Advance(AudioSource& source, double seconds) {
    // Uses the same pitch limits as BaseState, so the clock matches what is heard: 0.02 s at pitch
    // 2 moves a voice by 0.04 s.
    const double step = seconds * std::clamp(source.pitch, kMinPitch, kMaxPitch);
    auto advance = [&](AudioSource::Voice& v, bool loops) {
        if (!v.active || v.paused) return;
        v.time += step;
        const double length = v.clip->length();
        if (v.time < length) return;
        if (loops && length > 0.0) {
            // Carries the overshoot into the next round: 1.25 s into a 1 s clip becomes 0.25. No
            // restart is set, as the backend loops by itself.
            v.time = std::fmod(v.time, length);
        } else {
            source.Release(v);
        }
    };
    advance(source.main_, source.loop);
    for (AudioSource::Voice& v : source.oneShots_) advance(v, false);
    auto& shots = source.oneShots_;
    // Finished shots are erased only after the loop, which would otherwise lose its place. The
    // rest keep their order, which PlayOneShot relies on to find the oldest.
    shots.erase(std::remove_if(shots.begin(), shots.end(), [](const AudioSource::Voice& v) { return !v.active; }),
                shots.end());
}

}  // namespace pf

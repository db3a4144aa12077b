/*
 * Keeps the state of a source's sounds and mostly leaves the backend alone. Play, PlayOneShot,
 * Pause and SetTime only change Voice records, which AudioSystem passes on and advances at its
 * next update. Stopping is the exception: Release silences the backend voice at once.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace pf {

void AudioSource::DescribeFields(FieldTable<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("spatial", &AudioSource::spatial);
    t.Field("minDistance", &AudioSource::minDistance);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Field("mixGroup", &AudioSource::mixGroup);
}

void AudioSource::OnEnable() {
    system_ = AudioSystem::Current();
    if (system_) system_->Register(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Must come before system_ is cleared, since Release reaches the backend through it.
    Stop();
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Info("Can not play a disabled audio source ('" + name() + "')");
    return false;
}

// An id of 0 means the backend never got the voice. The reset also clears the id, so a later Play
// is given a fresh one.
void AudioSource::Release(Voice& voice) {
    if (system_ && voice.id != 0) system_->backend().StopVoice(voice.id);
    voice = Voice{};
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    // The id is kept, so a replay restarts the same backend voice instead of adding a second.
    main_.clip = clip;
    main_.time = 0.0;
    main_.volumeScale = 1.0f;
    main_.active = true;
    main_.paused = false;
    main_.restart = true;
}

void AudioSource::Stop() {
    Release(main_);
    for (Voice& v : oneShots_) Release(v);
    oneShots_.clear();
}

void AudioSource::Pause() {
    main_.paused = main_.active;
    for (Voice& v : oneShots_) v.paused = true;
}

void AudioSource::UnPause() {
    main_.paused = false;
    for (Voice& v : oneShots_) v.paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    // New shots go to the back, so the front is the oldest: a 17th shot drops the first.
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) {
        Release(oneShots_.front());
        oneShots_.erase(oneShots_.begin());
    }
    Voice v;
    v.clip = std::move(oneShot);
    v.volumeScale = std::max(0.0f, volumeScale);
    v.active = true;
    v.restart = true;
    oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    if (main_.active && !main_.paused) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.active && !v.paused; });
}

void AudioSource::SetTime(float seconds) {
    if (!main_.active) return;
    // An active voice has a clip, because Play refuses to start without one.
    main_.time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_.clip->length()));
    main_.restart = true;
}

}  // namespace pf

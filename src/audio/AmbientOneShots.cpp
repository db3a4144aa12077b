/*
 * Counts game time down to the next one-shot, plays a random clip and draws a new wait. The first
 * tick settles the source and puts the intervals in order before the first draw, so later frames
 * can use both without checking them again.
 */
#include "audio/AmbientOneShots.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace rv {

namespace {
constexpr float kShortestInterval = 1.0f;  // a wait shorter than this would be a loop, not an event
}

void AmbientOneShots::OnFirstTick() {
    if (!audioSource) audioSource = pf::Ref<pf::AudioSource>(GetComponent<pf::AudioSource>());
    if (!audioSource) pf::Log::Error("Ambient one-shots on " + object().name() + " have no audio source; they stay silent");
    if (maxInterval < minInterval) {
        pf::Log::Error("Ambient one-shots on " + object().name() + " wait at most " + std::to_string(maxInterval) +
                       " s but at least " + std::to_string(minInterval) + " s; the two are swapped");
        std::swap(minInterval, maxInterval);
    }
    // Runs after the swap, so the floor lands on the smaller value: 0.2 and 0.5 both end up as 1.
    minInterval = std::max(minInterval, kShortestInterval);
    maxInterval = std::max(maxInterval, minInterval);
    ScheduleNext();
}

void AmbientOneShots::OnFrameTick() {
    untilNext_ -= pf::Time::deltaTime();
    // A late frame's overshoot is dropped, since the next wait overwrites the counter; at most one
    // clip starts a frame.
    if (untilNext_ > 0.0f) return;
    PlayOne();
    ScheduleNext();
}

void AmbientOneShots::ScheduleNext() { untilNext_ = pf::Random::Global().Range(minInterval, maxInterval); }

void AmbientOneShots::PlayOne() {
    // An empty list must leave here, before an index is drawn from it.
    if (!audioSource || clips.empty()) return;
    const int pick = pf::Random::Global().Range(0, static_cast<int>(clips.size()));  // the upper end is left out
    audioSource->PlayOneShot(clips[static_cast<std::size_t>(pick)], volume);
}

void AmbientOneShots::DescribeFields(pf::FieldTable<AmbientOneShots>& t) {
    t.Field("clips", &AmbientOneShots::clips);
    t.Field("minInterval", &AmbientOneShots::minInterval);
    t.Field("maxInterval", &AmbientOneShots::maxInterval);
    t.Field("volume", &AmbientOneShots::volume);
    t.Field("audioSource", &AmbientOneShots::audioSource);
}

}  // namespace rv

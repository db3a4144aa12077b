/*
 * Runs the music and interface channels and fades volumes over game time. The fades are sequences
 * that advance one step a frame, started from the first tick or on request. They write the same
 * volume fields as the direct calls, so a fade still running overwrites a volume set elsewhere on
 * its next step.
 */
#include "audio/AudioController.h"

#include <algorithm>
#include <utility>

#include "core/Singleton.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

namespace rv {

pf::Ref<AudioController> AudioController::main;

void AudioController::DescribeFields(pf::FieldTable<AudioController>& t) {
    t.Field("pagesEndingSound", &AudioController::pagesEndingSound);
    t.Field("channelUi", &AudioController::channelUi);
    t.Field("channelMusic", &AudioController::channelMusic);
    t.Field("musicClip_Tense1", &AudioController::musicClip_Tense1);
    t.Field("musicClip_Tense2", &AudioController::musicClip_Tense2);
    t.Field("musicClip_Tense3", &AudioController::musicClip_Tense3);
}

void AudioController::OnCreate() { ClaimSingleton(main, this); }

void AudioController::OnFirstTick() { StartSequence(FadeInMusicTimed()); }

void AudioController::PlaySoundOnChannel(std::shared_ptr<pf::AudioClip> clip, Channel channel) {
    // Sounds for a channel other than Ui are dropped silently.
    if (channel != Channel::Ui || !channelUi) return;
    channelUi->PlayOneShot(std::move(clip));
}

void AudioController::SetMusic(int level) {
    if (!channelMusic) return;
    switch (level) {
        case 1: channelMusic->clip = musicClip_Tense1; break;
        case 2: channelMusic->clip = musicClip_Tense2; break;
        case 3: channelMusic->clip = musicClip_Tense3; break;
        // Another level keeps the current clip, yet Play below is still called.
        default: break;
    }
    channelMusic->Play();
}

void AudioController::StingMusicOff() {
    // Music is muted rather than stopped, so its volume must be raised before it is heard again.
    if (channelMusic) channelMusic->volume = 0.0f;
    if (channelUi) channelUi->PlayOneShot(pagesEndingSound);
}

void AudioController::FadeOutAll() { StartSequence(FadeOutAllTimed()); }

void AudioController::FadeInAllSources() {}

std::vector<pf::Ref<pf::AudioSource>> AudioController::CollectSources() const {
    std::vector<pf::Ref<pf::AudioSource>> sources;
    for (pf::AudioSource* source : world().FindComponents<pf::AudioSource>()) sources.emplace_back(source);
    return sources;
}

pf::Sequence AudioController::FadeInMusicTimed() {
    pf::Ref<pf::AudioSource> music = channelMusic;
    if (!music) co_return;
    music->volume = 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        // Checked again after every wait, as the source may be gone by the time the sequence
        // resumes.
        if (!music) co_return;
        music->volume = t;
        t += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // The loop ends without writing full volume: with frames of 0.25 s the last value it sets is
    // 0.75.
    if (music) music->volume = 1.0f;
}

pf::Sequence AudioController::FadeOutAllTimed() {
    // The sources are gathered once, so one created later is not faded.
    const std::vector<pf::Ref<pf::AudioSource>> sources = CollectSources();
    for (;;) {
        // Volume falls by one unit a second, so a source at 0.4 is silent after 0.4 s while one at
        // 1 takes the whole second. The loop has no end and keeps lowering the volumes it holds.
        const float step = pf::Time::deltaTime();
        for (const auto& source : sources)
            if (source) source->volume = std::max(0.0f, source->volume - step);
        co_await pf::NextFrame{};
    }
}

pf::Sequence AudioController::FadeInAll() {
    struct Faded {
        pf::Ref<pf::AudioSource> source;
        float volume;
    };
    std::vector<Faded> faded;
    for (const auto& source : CollectSources()) {
        if (source == channelUi || source == channelMusic) continue;
        // The volume is saved before it is zeroed, because the fade scales towards it: a source at
        // 0.6 stands at 0.3 halfway.
        faded.push_back({source, source->volume});
        source->volume = 0.0f;
    }
    float t = 0.0f;
    while (t < 1.0f) {
        for (const Faded& f : faded)
            if (f.source) f.source->volume = f.volume * t;
        t += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // Restores the exact saved volumes, which the loop stops short of.
    for (const Faded& f : faded)
        if (f.source) f.source->volume = f.volume;
}

}  // namespace rv

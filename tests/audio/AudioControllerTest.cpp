/*
 * Drives the audio controller through a runtime whose null backend records voices and gains, so
 * the tests can compare what a source is set to with what would be heard. AudioRig supplies the
 * controller, its UI and music channels and the named clips. Fades advance only as frames run, so
 * the tests step a counted number of 1/64 s frames and check the volumes reached. The static main
 * controller is shared between tests, which is why the rig clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioController.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

constexpr double kFrame = 1.0 / 64.0;  // exact in binary, so volumes add up without drift

std::shared_ptr<pf::AudioClip> Clip(const char* name, float seconds = 2.0f) {
    const int rate = 8000;
    return std::make_shared<pf::AudioClip>(name, 1, rate, std::vector<std::int16_t>(rate * seconds, 1000));
}

// A controller with its two channels, as the HUD scene authors it; the music does not start by
// itself.
struct AudioRig {
    pf::Runtime rt;
    pf::NullAudioBackend* backend = nullptr;
    AudioController* controller = nullptr;
    pf::AudioSource* ui = nullptr;
    pf::AudioSource* music = nullptr;

    AudioRig() {
        auto nullBackend = std::make_unique<pf::NullAudioBackend>();
        // Taken before the move below, which leaves nullBackend empty; the tests read voices
        // through this pointer.
        backend = nullBackend.get();
        pf::InstallAudio(rt, std::move(nullBackend));
        pf::SceneObject& root = rt.world().CreateObject("Audio");
        ui = &Channel(root, "UI channel");
        music = &Channel(root, "Music channel");
        music->loop = true;
        // Adding the component already makes it the main controller; the channels and clips are
        // filled in afterwards, before a frame runs.
        controller = &root.AddComponent<AudioController>();
        controller->channelUi = ui;
        controller->channelMusic = music;
        controller->musicClip_Tense1 = Clip("tense1");
        controller->musicClip_Tense2 = Clip("tense2");
        controller->musicClip_Tense3 = Clip("tense3");
        controller->pagesEndingSound = Clip("sting");
    }
    // main is static and outlives the rig. Left set, it would keep the next test's controller from
    // becoming main.
    ~AudioRig() { AudioController::main.reset(); }

    pf::AudioSource& Channel(pf::SceneObject& parent, const char* name) {
        auto& source = rt.world().CreateObject(name, &parent).AddComponent<pf::AudioSource>();
        source.spatial = false;
        source.playOnAwake = false;
        return source;
    }
    // The gain the backend hears for the voices of a clip.
    std::vector<float> GainsOf(const char* clipName) const {
        // One entry per voice, so a clip sounding twice gives two gains and a silent one that
        // still plays gives 0.
        std::vector<float> gains;
        for (const auto& [id, voice] : backend->voices())
            if (voice.clip && voice.clip->name() == clipName) gains.push_back(voice.gain);
        return gains;
    }
};

TEST(AudioController, first_controller_keeps_main_until_it_is_destroyed) {
    AudioRig rig;
    EXPECT_EQ(AudioController::main.get(), rig.controller);
    auto& second = rig.rt.world().CreateObject("Second").AddComponent<AudioController>();
    EXPECT_EQ(AudioController::main.get(), rig.controller);
    rig.rt.world().Destroy(rig.controller->object());
    rig.rt.Frame(kFrame);
    // The second controller is still alive but does not move up: main stays empty until another
    // controller is created.
    EXPECT_FALSE(AudioController::main);
    auto& third = rig.rt.world().CreateObject("Third").AddComponent<AudioController>();
    EXPECT_EQ(AudioController::main.get(), &third);
    (void)second;
}

TEST(AudioController, ui_channel_plays_overlapping_one_shots_and_other_channels_nothing) {
    AudioRig rig;
    auto click = Clip("click", 0.5f);
    rig.controller->PlaySoundOnChannel(click, Channel::Undefined);
    EXPECT_EQ(rig.ui->playingOneShots(), 0);
    rig.controller->PlaySoundOnChannel(click, Channel::Ui);
    rig.rt.Frame(kFrame);
    // The first click started one frame ago and lasts 0.5 s, so both must sound together.
    rig.controller->PlaySoundOnChannel(click, Channel::Ui);
    rig.rt.Frame(kFrame);
    EXPECT_EQ(rig.ui->playingOneShots(), 2);
    EXPECT_EQ(rig.GainsOf("click").size(), 2u);
    EXPECT_FALSE(rig.music->isPlaying());
}

TEST(AudioController, set_music_picks_the_stage_and_restarts_the_clip) {
    AudioRig rig;
    struct Case {
        int level;
        const char* clip;
    };
    // Each call restarts; 0 and 4 keep whatever clip the previous stage left.
    const Case cases[] = {{1, "tense1"}, {2, "tense2"}, {4, "tense2"}, {3, "tense3"}, {0, "tense3"}};
    for (const Case& c : cases) {
        // 20 frames are about 0.31 s, so a time of 0 after SetMusic shows a restart even where the
        // clip stays the same.
        rig.rt.RunFrames(20, kFrame);  // let the current clip run on
        rig.controller->SetMusic(c.level);
        ASSERT_NE(rig.music->clip, nullptr);
        EXPECT_EQ(rig.music->clip->name(), c.clip) << c.level;
        EXPECT_TRUE(rig.music->isPlaying()) << c.level;
        EXPECT_FLOAT_EQ(rig.music->time(), 0.0f) << c.level;
    }
}

TEST(AudioController, set_music_without_a_clip_keeps_silent) {
    AudioRig rig;
    // The rig gives the music channel no clip, and level 4 selects none, so there is nothing to
    // play.
    rig.controller->SetMusic(4);
    EXPECT_EQ(rig.music->clip, nullptr);
    EXPECT_FALSE(rig.music->isPlaying());
}

TEST(AudioController, music_fades_in_linearly_over_about_a_second_on_first_tick) {
    AudioRig rig;
    // The fade has to overwrite this value, not start from it.
    rig.music->volume = 0.7f;
    rig.controller->SetMusic(1);
    std::vector<float> volumes;
    for (int i = 0; i < 80; ++i) {
        rig.rt.Frame(kFrame);
        volumes.push_back(rig.music->volume);
    }
    // The first frame measures no time (its delta is 0), so t only starts to grow on the second.
    EXPECT_FLOAT_EQ(volumes[0], 0.0f);
    EXPECT_FLOAT_EQ(volumes[1], 0.0f);
    // The volume is a step count over 64: index 2 gives 1/64, index 33 gives 0.5 and index 65
    // gives 1.
    for (int k = 2; k <= 65; ++k) EXPECT_FLOAT_EQ(volumes[k], (k - 1) / 64.0f) << k;
    EXPECT_FLOAT_EQ(volumes[64], 63.0f / 64);  // a second of frames after the first step
    EXPECT_FLOAT_EQ(volumes[65], 1.0f);        // t reached 1: full volume, and the fade ends
    // Once the fade has ended, a volume set from outside must hold and reach the backend as the
    // gain.
    rig.music->volume = 0.3f;
    rig.rt.RunFrames(5, kFrame);
    EXPECT_FLOAT_EQ(rig.music->volume, 0.3f);
    ASSERT_FALSE(rig.GainsOf("tense1").empty());
    EXPECT_FLOAT_EQ(rig.GainsOf("tense1").front(), 0.3f);
}

TEST(AudioController, sting_silences_music_at_once_and_plays_on_the_ui_channel) {
    AudioRig rig;
    // The fade needs 66 frames; were it still running, it would overwrite the zero set by the
    // sting.
    rig.rt.RunFrames(70, kFrame);  // past the music fade-in
    rig.controller->SetMusic(2);
    rig.rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(rig.GainsOf("tense2").front(), 1.0f);
    rig.controller->StingMusicOff();
    EXPECT_FLOAT_EQ(rig.music->volume, 0.0f);
    // The source's volume drops at once, but the backend's gain follows with the next frame.
    rig.rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(rig.GainsOf("tense2").front(), 0.0f);
    ASSERT_EQ(rig.GainsOf("sting").size(), 1u);
    EXPECT_FLOAT_EQ(rig.GainsOf("sting").front(), 1.0f);
}

TEST(AudioController, fade_out_all_silences_existing_sources_and_spares_later_ones) {
    AudioRig rig;
    rig.rt.RunFrames(70, kFrame);
    auto& radio = rig.rt.world().CreateObject("Radio").AddComponent<pf::AudioSource>();
    radio.volume = 0.5f;
    auto& doomed = rig.rt.world().CreateObject("Doomed").AddComponent<pf::AudioSource>();
    doomed.volume = 0.5f;
    auto& hidden = rig.rt.world().CreateObject("Inactive");
    auto& asleep = hidden.AddComponent<pf::AudioSource>();
    hidden.SetActive(false);

    rig.controller->FadeOutAll();  // takes its first step at once
    // No frame has run since the call, so this first step uses the delta of the frame before it.
    EXPECT_FLOAT_EQ(radio.volume, 0.5f - static_cast<float>(kFrame));
    // Destroyed in mid-fade: the fade holds on to the sources it collected and must pass over one
    // that is gone.
    rig.rt.world().Destroy(doomed.object());
    auto& later = rig.rt.world().CreateObject("Later").AddComponent<pf::AudioSource>();
    later.volume = 0.8f;

    rig.rt.RunFrames(15, kFrame);  // 16 steps of 1/64 s: a quarter unit gone
    EXPECT_FLOAT_EQ(radio.volume, 0.25f);
    // Each source loses the same amount, not the same share: music goes from 1 to 0.75 while the
    // radio goes from 0.5 to 0.25.
    EXPECT_FLOAT_EQ(rig.music->volume, 0.75f);
    rig.rt.RunFrames(16, kFrame);  // half a second in all
    EXPECT_FLOAT_EQ(radio.volume, 0.0f);
    rig.rt.RunFrames(100, kFrame);
    EXPECT_FLOAT_EQ(radio.volume, 0.0f);  // volumes stop at 0
    EXPECT_FLOAT_EQ(rig.music->volume, 0.0f);
    EXPECT_FLOAT_EQ(rig.ui->volume, 0.0f);
    EXPECT_FLOAT_EQ(later.volume, 0.8f);
    EXPECT_FLOAT_EQ(asleep.volume, 1.0f);  // only active objects' sources are collected
}

TEST(AudioController, fade_out_all_ends_with_the_controller) {
    AudioRig rig;
    auto& radio = rig.rt.world().CreateObject("Radio").AddComponent<pf::AudioSource>();
    rig.controller->FadeOutAll();
    rig.rt.RunFrames(4, kFrame);
    const float before = radio.volume;
    rig.rt.world().Destroy(rig.controller->object());
    rig.rt.RunFrames(10, kFrame);
    // Of the ten frames only the first lowers the volume, by 1/64; the other nine must leave it
    // alone.
    EXPECT_NEAR(radio.volume, before - kFrame, 1e-6);  // the destroy frame still steps once
}

TEST(AudioController, fade_in_sources_hook_changes_nothing) {
    AudioRig rig;
    rig.rt.RunFrames(70, kFrame);
    auto& radio = rig.rt.world().CreateObject("Radio").AddComponent<pf::AudioSource>();
    radio.volume = 0.2f;
    rig.controller->FadeInAllSources();
    // More than a second of frames, so a fade of that length would show.
    rig.rt.RunFrames(70, kFrame);
    EXPECT_FLOAT_EQ(radio.volume, 0.2f);
    EXPECT_FLOAT_EQ(rig.music->volume, 1.0f);
}

TEST(AudioController, fade_in_all_raises_sources_but_not_the_channels_over_a_second) {
    AudioRig rig;
    rig.rt.RunFrames(70, kFrame);
    auto& radio = rig.rt.world().CreateObject("Radio").AddComponent<pf::AudioSource>();
    radio.volume = 0.8f;
    rig.music->volume = 0.6f;
    // FadeInAll returns a sequence that the controller has to run. Its first step comes at once,
    // so the radio is at 0 before any frame.
    rig.controller->StartSequence(rig.controller->FadeInAll());
    EXPECT_FLOAT_EQ(radio.volume, 0.0f);
    rig.rt.RunFrames(32, kFrame);
    // The fade rises to the volume the source had before: 32 of 64 frames give 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(radio.volume, 0.4f);
    EXPECT_FLOAT_EQ(rig.music->volume, 0.6f);
    // 72 frames in all, past the full second, so the volume must stop at 0.8 and not overshoot.
    rig.rt.RunFrames(40, kFrame);
    EXPECT_FLOAT_EQ(radio.volume, 0.8f);
}

}  // namespace
}  // namespace rv

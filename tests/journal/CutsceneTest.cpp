// The cutscene parts: their order and timing, the score they hand over, the subtitles, the
// camera takeover, and the loaders.
#include <gtest/gtest.h>

#include "core/Units.h"
#include "game/GameSetup.h"
#include "levels/CutsceneDialogue.h"
#include "localization/VoiceLine.h"
#include "levels/CutsceneEnding.h"
#include "levels/CutsceneIngame.h"
#include "levels/CutsceneIntro.h"
#include "levels/CutsceneTransition.h"
#include "levels/DelayedLoadLevel.h"
#include "levels/IntroCutscene.h"
#include "localization/GlobalStringDatabase.h"
#include "persistence/ScoreController.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerMove.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerVitals.h"
#include "story/StoryWorld.h"

namespace {

using rvtest::PlayerTestWorld;
using rvtest::StoryWorld;

// The test world has no scene files: a load asks for a scene and says it has none.
int LoadsAsked(const pf::LogCapture& log, int scene) {
    int n = 0;
    // The whole line has to match, so index 8 does not count for 88. Each match adds 1, which lets
    // a test tell one load from two.
    for (const auto& line : log.Lines()) n += line.text == "There is no scene with index " + std::to_string(scene);
    return n;
}

// Makes a silent clip with one channel at 1000 samples a second, so its length is exactly the
// seconds asked for: 0.5 s is 500 samples.
std::shared_ptr<pf::AudioClip> Clip(float seconds) {
    return std::make_shared<pf::AudioClip>("line", 1, 1000,
                                           std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0));
}

// The exit begins at 1 s, when endTime runs out. The score changes hands 3 s later, at 4 s, and
// the load follows 6 s after the exit, at 7 s. The runs stop at about 0.54, 1.14, 2.64, 4.24 and
// 7.34 s, each on one side of such a moment.
TEST(CutsceneTransition, fades_in_runs_fades_out_hands_the_loot_over_and_loads_after_six_seconds) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    auto& scores = world.CreateObject("Scores").AddComponent<rv::ScoreController>();
    s.rig.vitals->currentFortune = 4321;
    pf::Image& fade = world.CreateObject("Fade", s.hud.root).AddComponent<pf::Image>();
    pf::AudioSource& music = world.CreateObject("Music").AddComponent<pf::AudioSource>();
    music.volume = 1.0f;
    auto& cut = world.CreateObject("Cut").AddComponent<rv::CutsceneTransition>();
    cut.fadeImage = &fade;
    cut.endTime = 1.0f;
    // Naming a game mode is what has the loot handed over; the next test leaves this at its
    // default and the score stays as it was.
    cut.scoreControllerSetIndex = 0;
    cut.sceneToLoad = 88;
    cut.fadeSources.emplace_back(&music);
    pf::LogCapture log;
    s.Step(2);
    s.Run(0.5f);
    EXPECT_LT(fade.GetAlpha(), 0.6f) << "the 1 s fade-in runs from the first tick";
    s.Run(0.6f);
    EXPECT_FALSE(cut.active) << "the fade-out starts once endTime has run out";
    s.Run(1.5f);
    EXPECT_NEAR(fade.GetAlpha(), 1.0f, 0.02f);
    // The sounds take 3 s to fade and about 1.6 s of that have passed, so the music is still near
    // half volume; hence the wide margin.
    EXPECT_NEAR(music.volume, 0.0f, 0.6f);
    EXPECT_EQ(scores.currentScore, 0) << "the loot is handed over after the sounds' 3 s";
    s.Run(1.6f);
    EXPECT_EQ(scores.currentScore, 4321);
    EXPECT_EQ(scores.currentGameModeIndex, 0);
    EXPECT_EQ(music.volume, 0.0f);
    EXPECT_EQ(LoadsAsked(log, 88), 0);
    s.Run(3.1f);
    EXPECT_EQ(LoadsAsked(log, 88), 1);
    s.Run(2.0f);
    EXPECT_EQ(LoadsAsked(log, 88), 1) << "the exit runs once";
}

TEST(CutsceneTransition, an_exit_at_once_cancels_a_delayed_fade_in_and_leaves_the_score_alone) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    auto& scores = world.CreateObject("Scores").AddComponent<rv::ScoreController>();
    scores.currentScore = 77;
    pf::Image& fade = world.CreateObject("Fade", s.hud.root).AddComponent<pf::Image>();
    auto& cut = world.CreateObject("Cut").AddComponent<rv::CutsceneTransition>();
    cut.fadeImage = &fade;
    cut.startDelay = 2.0f;
    cut.instantCut = true;
    s.Step(2);
    EXPECT_FALSE(cut.active) << "endTime 0: the fade-out starts on the first physics tick";
    // Runs past the 2 s at which the delayed fade-in would have begun, and leaves it time to lift
    // the black.
    s.Run(3.0f);
    EXPECT_NEAR(fade.GetAlpha(), 1.0f, 0.01f) << "the delayed fade-in must not lift the black again";
    // Goes on past 3 s after the exit, the moment at which a score would be handed over.
    s.Run(1.0f);
    EXPECT_EQ(scores.currentScore, 77);
}

TEST(CutsceneDialogue, speaks_each_line_for_its_clip_then_pauses_and_translates_from_the_table) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    rv::GlobalStringDatabase& strings = *rv::GlobalStringDatabase::main;
    // A font of its own, so the checks can tell whether the dialogue swapped it in.
    strings.translationSafeFont = pf::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    pf::Text& line = world.CreateObject("Line", s.hud.root).AddComponent<pf::Text>();
    auto& talk = world.CreateObject("Talk").AddComponent<rv::CutsceneDialogue>();
    talk.uiText = &line;
    talk.speakSource = &world.CreateObject("Voice").AddComponent<pf::AudioSource>();
    talk.startDelay = 0.5f;
    talk.voiceFolder = "no-voices-here";  // the tones below speak the lines
    talk.chunks = {
        {"never shown", 312, Clip(1.0f), 0.5f}, {"no clip", 313, nullptr, 0.0f}, {"", 314, Clip(0.5f), 0.0f}};
    s.Step(1);
    EXPECT_EQ(line.text(), "");
    s.Run(0.6f);
    EXPECT_EQ(line.text(), strings.GetString(312));
    EXPECT_NE(line.font(), strings.translationSafeFont) << "English keeps the widget's font";
    s.Run(1.0f);
    EXPECT_EQ(line.text(), "") << "the pause after the line";
    s.Run(0.5f);
    EXPECT_EQ(line.text(), strings.GetString(314)) << "a line without a clip shows for no time";
    s.Run(0.6f);
    EXPECT_FALSE(talk.speaking());

    strings.currentLanguage = rv::Language::French;
    talk.StartSpeakLoop();
    talk.StartSpeakLoop();  // a second start replaces the first
    s.Run(0.6f);
    EXPECT_EQ(line.text(), strings.GetString(312));
    EXPECT_EQ(line.font(), strings.translationSafeFont);
    // The database is reached through a static pointer that other tests read as well, so the
    // language goes back to English.
    strings.currentLanguage = rv::Language::English;
}

// A line with a voice of its string id speaks that voice in the current language, for its length,
// rather than the clip authored beside it.
TEST(CutsceneDialogue, a_line_speaks_the_voice_of_its_id_in_the_current_language) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    rv::GlobalStringDatabase& strings = *rv::GlobalStringDatabase::main;
    pf::Text& line = world.CreateObject("Line", s.hud.root).AddComponent<pf::Text>();
    auto& talk = world.CreateObject("Talk").AddComponent<rv::CutsceneDialogue>();
    talk.uiText = &line;
    talk.speakSource = &world.CreateObject("Voice").AddComponent<pf::AudioSource>();
    // The 9 s clip is a decoy: if it were spoken instead of the voice, the line would stay up far
    // too long.
    talk.chunks = {{"", 313, Clip(9.0f), 0.0f}};
    s.Step(1);
    for (rv::Language language : {rv::Language::English, rv::Language::Russian, rv::Language::Spanish}) {
        SCOPED_TRACE(static_cast<int>(language));
        const auto voice = rv::VoiceLine::Spoken(talk.voiceFolder, 313, language);
        ASSERT_TRUE(voice);
        strings.currentLanguage = language;
        talk.StartSpeakLoop();
        float shown = 0.0f;
        // Counts the steps for which the line is on screen. The 9 s limit ends the loop if the
        // line never clears.
        for (s.Step(1); !line.text().empty() && shown < 9.0f; s.Step(1)) {
            EXPECT_EQ(line.text(), strings.GetString(313));
            shown += PlayerTestWorld::kStep;
        }
        // The line appears and clears only on whole steps, so its time may be off from the voice's
        // length by a step or two.
        EXPECT_NEAR(shown, voice->length(), 2.5f * PlayerTestWorld::kStep);
    }
    strings.currentLanguage = rv::Language::English;
}

// The cutscene takes the camera as soon as its component is added, and gives it back as soon as
// its object is switched off; no step runs between either change and its checks.
TEST(CutsceneIngame, takes_the_camera_and_gives_the_player_back_under_where_it_stopped) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    pf::SceneObject& mark = world.CreateObject("Cutscene Camera");
    mark.transform().SetPosition(pf::Vec3(3.0f, 2.5f, 4.0f));
    mark.transform().SetEulerAngles(pf::Vec3(10.0f, 90.0f, 0.0f));
    pf::SceneObject& holder = world.CreateObject("Holder");
    auto& cut = holder.AddComponent<rv::CutsceneIngame>();
    cut.cameraTransform = &mark;
    EXPECT_TRUE(s.rig.hub->cameraIsAnimating);
    EXPECT_TRUE(s.rig.move->movementLocked);
    s.rig.move->FreePlayer();  // an arrival frees the player: the first physics tick locks again
    s.Run(1.0f);
    EXPECT_TRUE(s.rig.move->movementLocked);
    EXPECT_NEAR(rv::Distance(s.rig.camera->transform().position(), mark.transform().position()), 0.0f, 0.05f);
    EXPECT_NEAR(s.rig.camera->transform().eulerAngles().y, 90.0f, 0.5f);

    // Only x and z follow the camera. The body keeps its own height, or it would be left hanging
    // at the camera's 2.5.
    const float bodyY = s.rig.player->transform().position().y;
    holder.SetActive(false);
    EXPECT_NEAR(s.rig.player->transform().position().x, 3.0f, 0.05f);
    EXPECT_NEAR(s.rig.player->transform().position().z, 4.0f, 0.05f);
    EXPECT_NEAR(s.rig.player->transform().position().y, bodyY, 0.001f);
    EXPECT_FALSE(s.rig.move->movementLocked);
    EXPECT_FALSE(s.rig.hub->cameraIsAnimating);
    // The camera sits on its mount again, with no offset left over from the cutscene.
    EXPECT_EQ(s.rig.camera->transform().localPosition(), pf::Vec3(0.0f));
}

TEST(CutsceneIngame, switched_off_by_a_level_change_it_leaves_the_placing_to_the_arrival) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    pf::SceneObject& mark = world.CreateObject("Cutscene Camera");
    mark.transform().SetPosition(pf::Vec3(5.0f, 2.0f, 5.0f));
    pf::SceneObject& holder = world.CreateObject("Holder");
    holder.AddComponent<rv::CutsceneIngame>().cameraTransform = &mark;
    s.Run(0.5f);
    // The cutscene camera stands at x 5, z 5, so any placing by the cutscene would move the player
    // off this spot.
    const pf::Vec3 before = s.rig.player->transform().position();
    s.rig.hub->LoadLevel(94, 0, rv::PlayerController::kTransitionBasic);
    ASSERT_TRUE(s.rig.hub->IsChangingLevel());
    // Switched off with the level change still under way: the camera flag is cleared, but position
    // and lock are left to the change.
    holder.SetActive(false);
    EXPECT_EQ(s.rig.player->transform().position(), before);
    EXPECT_TRUE(s.rig.move->movementLocked) << "the level change keeps the player locked";
    EXPECT_FALSE(s.rig.hub->cameraIsAnimating);
}

TEST(IntroCutscene, fades_its_card_and_loads_the_intro_after_a_second_and_a_half) {
    PlayerTestWorld w;
    rv::GameSetup::RegisterGameComponents();  // the intro scene is built for real
    pf::World& world = w.rt().world();
    auto& card = world.CreateObject("Card").AddComponent<rv::IntroCutscene>();
    pf::SceneObject& line = world.CreateObject("A");
    world.KeepAcrossLoads(line);  // to be read after the load
    pf::Text& a = line.AddComponent<pf::Text>();
    card.text1 = &a;
    // 70 steps of 0.02 s reach 1.4 s and the next ten reach 1.6 s, on either side of the 1.5 s
    // load.
    w.Step(70);
    EXPECT_NE(pf::SceneManager::ActiveIndex(), 13);
    EXPECT_EQ(a.color().w, 1.0f) << "the line fades on its renderer until the card ends";
    w.Step(10);
    EXPECT_EQ(pf::SceneManager::ActiveIndex(), 13);
    EXPECT_EQ(a.color().w, 0.0f);
}

TEST(CutsceneIntro, assigns_the_voice_then_opens_the_gate_at_fifteen_and_gets_up_at_twenty_point_eight) {
    PlayerTestWorld w;
    pf::World& world = w.rt().world();
    // Makes a source that does not play by itself, so that isPlaying tells only what the intro has
    // started.
    auto source = [&](const char* name) {
        auto& s = world.CreateObject(name).AddComponent<pf::AudioSource>();
        s.playOnAwake = false;
        return &s;
    };
    auto& intro = world.CreateObject("Intro").AddComponent<rv::CutsceneIntro>();
    intro.source = source("Voice");
    intro.gateSource = source("Gate");
    intro.enterMusicSource = source("Music");
    intro.getUpSource = source("Get Up");
    // Longer than the 15 s before the switch, so the first voice cannot run out by itself.
    intro.startClip = Clip(30.0f);
    intro.endClip = Clip(10.0f);
    pf::SceneObject& gate = world.CreateObject("Closed Gate");
    intro.gate = &gate;
    w.Step(2);
    EXPECT_EQ(intro.source->clip, intro.startClip);
    EXPECT_FALSE(intro.source->isPlaying()) << "the scene starts the first voice itself";
    w.Step(740);  // 14.84 s
    EXPECT_TRUE(gate.activeSelf());
    // Reaches 15.24 s, past the gate's moment at 15 s.
    w.Step(20);
    EXPECT_FALSE(gate.activeSelf());
    EXPECT_EQ(intro.source->clip, intro.endClip);
    EXPECT_TRUE(intro.source->isPlaying());
    EXPECT_TRUE(intro.gateSource->isPlaying() || intro.gateSource->clip == nullptr);
    EXPECT_FALSE(intro.getUpSource->isPlaying());
    // Six more seconds reach 21.24 s, past the getting up at 20.8 s.
    w.Step(300);
    EXPECT_TRUE(intro.getUpSource->isPlaying() || intro.getUpSource->clip == nullptr);
}

TEST(CutsceneEnding, throws_the_rig_away_and_flashes_the_gunshot_for_a_tenth_of_a_second) {
    StoryWorld s;
    pf::World& world = s.w().rt().world();
    pf::SceneObject& flash = world.CreateObject("Flash");
    flash.SetActive(false);
    auto& ending = world.CreateObject("Ending").AddComponent<rv::CutsceneEnding>();
    ending.gunshot = &flash;
    s.Step(2);
    EXPECT_FALSE(rv::PlayerController::main) << "the rig goes on the first tick";
    // Stops at 21.54 s, before the shot.
    s.Run(21.5f);
    EXPECT_FALSE(flash.activeSelf());
    bool flashed = false;
    // Looks after every step for up to 0.4 s, because the flash lasts about five steps and a
    // longer run could jump over it.
    for (int i = 0; i < 20 && !flashed; ++i) {
        s.Step(1);
        flashed = flash.activeSelf();
    }
    EXPECT_TRUE(flashed);
    s.Run(0.2f);
    EXPECT_FALSE(flash.activeSelf());
}

// Indices no scene file holds: the load asked for shows as its "no scene" log line.
TEST(DelayedLoadLevel, without_a_rig_loads_its_level_and_with_one_can_go_back_where_it_was_made) {
    {
        // This world has no player rig, so the wish to go back has nothing to go by and the loader
        // falls back to its own level, 84. The block ends the world before the next one is made.
        PlayerTestWorld w;
        auto& loader = w.rt().world().CreateObject("Loader").AddComponent<rv::DelayedLoadLevel>();
        loader.level = 84;
        loader.loadLastLevel = true;
        pf::LogCapture log;
        w.Step(2);
        EXPECT_EQ(LoadsAsked(log, 84), 1);
    }
    StoryWorld s;
    // With a rig, the level it was made on wins: 87 is loaded and not the loader's 84.
    s.rig.hub->createdOnLevel = 87;
    auto& loader = s.w().rt().world().CreateObject("Loader").AddComponent<rv::DelayedLoadLevel>();
    loader.level = 84;
    loader.loadLastLevel = true;
    pf::LogCapture log;
    s.Step(2);
    EXPECT_EQ(LoadsAsked(log, 87), 1);
    // The rig does not survive going back to the level it was made on.
    EXPECT_FALSE(rv::PlayerController::main);
}

}  // namespace

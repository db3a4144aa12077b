/*
 * Drives the title screen, scene 0, through its buttons and the Back key, and checks which panels
 * show, what is stored and which scene is asked for. TitleScreen prepares the device: a stored
 * language, best times and a save file have to be in place before Open loads the scene and waits
 * out the sign-in. After that the tests find objects by their path under the canvas, click, step
 * frames and look again. Scene changes are followed by WatchLoads together with a log capture,
 * since a refused load leaves nothing but a log line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "MenuTestKit.h"
#include "menus/GameSettings.h"
#include "menus/MainMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestKit.h"
#include "persistence/SaveStateLight.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "security/CRTEffect.h"

namespace rv {
namespace {

// The two paths below are built from this one while the program starts, in the order written here,
// so kMenu has to stay first.
const std::string kMenu = "Menu Canvas/";
const std::string kMain = kMenu + "Main Panel/";
const std::string kPages = kMenu + "Pages Panel/";

// The shipped title screen, on a device whose language is chosen unless `firstRun`.
struct TitleScreen : test::MenuWorld {
    // Language 0 is the value the English button stores. With firstRun nothing is stored, and the
    // language panel comes up after the sign-in.
    explicit TitleScreen(bool firstRun = false, bool signInFails = false) : test::MenuWorld(true, signInFails) {
        if (!firstRun) store->SetInt("language", 0);
    }
    void Open() {
        EXPECT_TRUE(rt.LoadSceneNow(0));
        Seconds(4.5);  // sign-in after a second, its answer, then 2.5 s on the sign-in panel
    }
    // Maps 3 and 4 keep the default of a fresh save, which the title shows as --/--. Call it
    // before Open.
    void StoreBestTimes(std::int32_t map1, std::int32_t map2) {
        SaveStateLight seed;
        seed.coreGameLightData.topScore_pages01 = map1;
        seed.coreGameLightData.topScore_pages02 = map2;
        seed.SaveGame();
    }
    // Notes the first scene loaded from now on.
    void WatchLoads() {
        // Called after Open, so the load of the title itself is not taken for the requested scene.
        // The handler holds a pointer to this fixture, which therefore must not be moved or copied
        // in its place.
        firstLoaded = -1;
        rt.scenes().AddLoadedHandler(nullptr, [this](int index) {
            if (firstLoaded < 0) firstLoaded = index;
        });
    }
    // The scene a fade towards another scene asked for: loaded, or refused for want of its file.
    bool Requested(int scene, const pf::LogCapture& log) const {
        // The log capture has to exist before the click that starts the fade, or the refusal goes
        // unseen.
        return firstLoaded == scene || log.ContainsError("There is no scene with index " + std::to_string(scene));
    }
    // Scene indices start at 0, so -1 stands for no load yet.
    int firstLoaded = -1;
};

TEST(TitleScreen, a_first_run_with_sign_in_failing_asks_for_a_language_then_offers_login) {
    TitleScreen t(true, true);
    EXPECT_TRUE(t.rt.LoadSceneNow(0));
    t.Frames(2);
    EXPECT_EQ(t.TextAt(kMenu + "Sign-in Panel/Status"), "[CONNECTING...]");
    EXPECT_FALSE(t.Shown(kMenu + "Main Panel"));
    // The attempt starts after about a second; 1.7 s more than covers that and the failed answer,
    // yet ends before the panel's 2.5 s are over.
    t.Seconds(1.7);
    EXPECT_EQ(t.TextAt(kMenu + "Sign-in Panel/Status"), "[FAILED TO CONNECT]");
    EXPECT_TRUE(t.Shown(kMenu + "Sign-in Panel"));
    t.Seconds(2.6);
    EXPECT_FALSE(t.Shown(kMenu + "Sign-in Panel"));
    EXPECT_TRUE(t.Shown(kMenu + "Language Panel"));
    EXPECT_FALSE(t.Shown(kMenu + "Main Panel"));
    ASSERT_TRUE(t.Click(kMenu + "Language Panel/English"));
    t.Frames(1);
    EXPECT_TRUE(t.Shown(kMenu + "Main Panel"));
    EXPECT_TRUE(t.Shown(kMain + "Login"));
    EXPECT_FALSE(t.Shown(kMain + "Leaderboards"));
    EXPECT_FALSE(t.Shown(kMain + "Achievements"));
    // A second SettingsStore opened on the same folder reads what was written there, not what the
    // running game holds. The fallback -9 cannot be mistaken for a stored language.
    EXPECT_EQ(pf::SettingsStore(t.temp.path()).GetInt("language", -9), 0) << "the choice is stored at once";
}

TEST(TitleScreen, the_login_button_signs_in_again_and_brings_the_online_buttons) {
    TitleScreen t(false, true);
    t.Open();
    ASSERT_TRUE(t.Shown(kMain + "Login"));
    // The assignment destroys whatever service local held before, so the new one is made current
    // straight away, before another frame can run.
    t.local = std::make_unique<LocalOnlineGamesService>(t.folder, false, 0.5);  // the network is back
    OnlineGamesService::SetCurrent(t.local.get());
    ASSERT_TRUE(t.Click(kMain + "Login"));
    // No frame is stepped after the click: the button's handler itself has to switch panels and
    // set the status. This text has no dots, unlike the one shown at start-up.
    EXPECT_EQ(t.TextAt(kMenu + "Sign-in Panel/Status"), "[CONNECTING]");
    EXPECT_TRUE(t.Shown(kMenu + "Sign-in Panel"));
    EXPECT_FALSE(t.Shown(kMenu + "Main Panel"));
    t.Seconds(1.0);
    EXPECT_EQ(t.TextAt(kMenu + "Sign-in Panel/Status"), "[CONNECTED!]");
    t.Seconds(2.6);
    EXPECT_TRUE(t.Shown(kMain + "Leaderboards"));
    EXPECT_TRUE(t.Shown(kMain + "Achievements"));
    EXPECT_FALSE(t.Shown(kMain + "Login"));
}

// 59 s reads 00:59 and 600 s reads 10:00, while a map with no best shows --/--.
TEST(TitleScreen, the_map_selection_starts_on_map_1_and_shows_each_map_s_best_time) {
    TitleScreen t;
    t.StoreBestTimes(59, 600);
    t.Open();
    ASSERT_TRUE(t.Click(kMain + "Pages"));
    t.Frames(1);
    EXPECT_TRUE(t.Shown(kMenu + "Pages Panel"));
    EXPECT_TRUE(t.Shown(kPages + "Play"));
    EXPECT_TRUE(t.Shown(kMenu + "Map 1 Preview"));
    EXPECT_FALSE(t.Shown("Corridor")) << "the title background hides behind the map previews";
    EXPECT_EQ(t.TextAt(kPages + "Best Time"), "00:59");
    const MainMenu& menu = *t.rt.world().FindComponent<MainMenu>();
    // Checked before any map button is clicked, since the selection must already mark map 1 when
    // it opens.
    EXPECT_EQ(menu.pagesLevels[0].buttonDisplay->colors().normalColor, menu.toggleButtonSelected);
    const char* expected[] = {"00:59", "10:00", "--/--", "--/--"};
    const char* buttons[] = {"Main Hall", "Gardens", "Living Area", "Attic"};
    // The inner loop looks at all four maps after each click, so it also catches a preview or a
    // button colour left over from the map picked before.
    for (int map = 0; map < 4; ++map) {
        ASSERT_TRUE(t.Click(kPages + buttons[map]));
        EXPECT_EQ(t.TextAt(kPages + "Best Time"), expected[map]);
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(t.Shown(kMenu + "Map " + std::to_string(other + 1) + " Preview"), other == map);
            EXPECT_EQ(menu.pagesLevels[static_cast<std::size_t>(other)].buttonDisplay->colors().normalColor,
                      other == map ? menu.toggleButtonSelected : menu.toggleButtonNormal);
        }
    }
    ASSERT_TRUE(t.Click(kPages + "Back"));
    t.Frames(1);
    EXPECT_TRUE(t.Shown("Corridor"));
    EXPECT_FALSE(t.Shown(kMenu + "Pages Panel"));
    EXPECT_TRUE(t.Shown(kMenu + "Main Panel"));
}

TEST(TitleScreen, the_story_continues_a_save_or_starts_a_new_one_and_new_game_asks_first) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "with a save" : "without a save");
        // A new title for each pass keeps the save file, the load handler and the running fade of
        // one pass out of the next.
        TitleScreen t;
        // The three bytes are no real save; the title is expected to offer NEW GAME because the
        // file is there.
        if (saved) t.folder.Write("/gamesave.dat", std::vector<std::uint8_t>{1, 2, 3});
        t.Open();
        EXPECT_EQ(t.Shown(kMain + "Story And New Game/New Game"), saved);
        pf::LogCapture log;
        t.WatchLoads();
        // Two bools that must differ: the lone button shows exactly when there is no save.
        EXPECT_NE(t.Shown(kMain + "Story"), saved) << "the story button alone, or beside NEW GAME";
        ASSERT_TRUE(t.Click(saved ? kMain + "Story And New Game/Story" : kMain + "Story"));
        // Counts frames until the loading picture shows. At 60 frames a second the 2.5 s fade
        // takes 150, and the few frames above that allow for rounding and for the frame in which
        // the picture turns on. The limit of 300 ends the loop if it never shows.
        int frame = 0;
        while (frame < 300 && !t.Shown(kMenu + "Loading")) t.Frames(1), ++frame;
        EXPECT_GE(frame, 150) << "the loading picture shows after the 2.5 s fade";
        EXPECT_LE(frame, 153);
        EXPECT_EQ(t.firstLoaded, -1) << "and the scene loads after it";
        t.Frames(2);
        // With a save the story asks for scene 10, without one for scene 13.
        EXPECT_TRUE(t.Requested(saved ? 10 : 13, log));
    }
    // The NEW GAME path: No must leave the file and return to the main panel, Yes must delete it
    // at once, before the fade to scene 13 has run.
    TitleScreen t;
    t.folder.Write("/gamesave.dat", std::vector<std::uint8_t>{1, 2, 3});
    t.Open();
    ASSERT_TRUE(t.Click(kMain + "Story And New Game/New Game"));
    EXPECT_TRUE(t.Shown(kMenu + "New Game Panel"));
    ASSERT_TRUE(t.Click(kMenu + "New Game Panel/No"));
    EXPECT_TRUE(t.folder.Exists("/gamesave.dat"));
    EXPECT_TRUE(t.Shown(kMenu + "Main Panel"));
    ASSERT_TRUE(t.Click(kMain + "Story And New Game/New Game"));
    pf::LogCapture log;
    t.WatchLoads();
    ASSERT_TRUE(t.Click(kMenu + "New Game Panel/Yes"));
    EXPECT_FALSE(t.folder.Exists("/gamesave.dat"));
    t.Seconds(3.0);
    EXPECT_TRUE(t.Requested(13, log));
}

TEST(TitleScreen, leaving_settings_saves_them_and_clearing_the_save_keeps_the_scores) {
    TitleScreen t;
    t.StoreBestTimes(59, 0);
    t.folder.Write("/gamesave.dat", std::vector<std::uint8_t>{1, 2, 3});
    t.Open();
    ASSERT_TRUE(t.Click(kMain + "Settings"));
    EXPECT_TRUE(t.Shown(kMenu + "Settings/Panel"));
    EXPECT_FALSE(t.Shown(kMenu + "Main Panel"));
    // Set directly on the shared settings instead of through the slider. 1.25 has an exact float
    // value, so it can be compared with == after being stored and read back.
    GameSettings::main->settingBrightness = 1.25f;
    // This button leaves the settings for another panel instead of the main one, and that way out
    // has to save them too.
    ASSERT_TRUE(t.Click(kMenu + "Settings/Panel/Window/Left Button"));  // CLEAR SAVE DATA
    EXPECT_TRUE(t.Shown(kMenu + "Clear Save Panel"));
    EXPECT_FALSE(t.Shown(kMenu + "Settings/Panel"));
    ASSERT_TRUE(t.Click(kMenu + "Clear Save Panel/Yes"));
    EXPECT_FALSE(t.folder.Exists("/gamesave.dat"));
    EXPECT_TRUE(t.folder.Exists("/gamesave_ext.dat")) << "the scores stay";
    EXPECT_TRUE(t.Shown(kMenu + "Main Panel"));
    EXPECT_FALSE(t.Shown(kMain + "Story And New Game/New Game"));
    EXPECT_EQ(pf::SettingsStore(t.temp.path()).GetFloat("brightness", -1), 1.25f) << "saved on the way";
}

TEST(TitleScreen, the_ambient_flicker_and_flashes_rest_while_the_map_selection_is_open) {
    TitleScreen t;
    t.Open();
    CRTEffect* crt = t.rt.world().FindComponent<CRTEffect>();
    ASSERT_TRUE(crt);
    pf::SceneObject* ruveva = t.At("Corridor/Ruveva");
    ASSERT_TRUE(ruveva);
    ASSERT_TRUE(t.Click(kMain + "Pages"));
    t.Seconds(0.2);  // the selection's own glitch
    // 1800 frames are 30 s at 60 frames a second. The ASSERT forms stop at the first bad frame
    // instead of reporting hundreds.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        t.Frames(1);
        ASSERT_EQ(crt->flickerAmount, 0.0f) << "frame " << frame;
        ASSERT_FALSE(ruveva->activeSelf());
    }
    ASSERT_TRUE(t.Click(kPages + "Back"));
    t.Seconds(0.2);
    // Counts the frames in which either effect is on, not separate flickers. One such frame within
    // 40 s is enough to show that the effects came back.
    int flickers = 0, flashes = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        t.Frames(1);
        flickers += crt->flickerAmount > 0.0f;
        flashes += ruveva->activeSelf();
    }
    EXPECT_GT(flickers + flashes, 0);
}

TEST(TitleScreen, back_closes_the_panel_on_top_the_service_screen_first) {
    TitleScreen t;
    t.Open();
    ASSERT_TRUE(t.Click(kMain + "Settings"));
    t.PressKey(pf::KeyCode::Escape);
    EXPECT_TRUE(t.Shown(kMenu + "Main Panel"));
    EXPECT_FALSE(t.Shown(kMenu + "Settings/Panel"));
    // Nothing was changed in the panel, so 0.8 is the value the settings already had; the fallback
    // -1 would show that leaving wrote nothing.
    EXPECT_EQ(pf::SettingsStore(t.temp.path()).GetFloat("sensitivity", -1), 0.8f) << "leaving saved them";
    ASSERT_TRUE(t.Click(kMain + "Achievements"));
    EXPECT_TRUE(t.Shown(kMenu + "Online Service Screens/Panel"));
    // Back has to close the service screen and stop there, with the main panel still showing.
    t.PressKey(pf::KeyCode::Escape);
    EXPECT_FALSE(t.Shown(kMenu + "Online Service Screens/Panel"));
    EXPECT_TRUE(t.Shown(kMenu + "Main Panel"));
}

// Each press on the title plays exactly one sound: the click to open a panel or pick a map, the
// confirm sound to commit (play, yes), the back sound to return to the main panel (button or Back).
TEST(TitleScreen, each_press_plays_one_sound_the_click_the_confirm_or_the_back) {
    struct Press {
        std::string button;  // empty: the phone's Back key
        std::string sound;
    };
    // One sequence played on a single title, so the order matters: each row needs the panel the
    // row before left open. Yes on the clear-save panel returns to the main panel, where Story can
    // be pressed, and Story comes last because it starts the fade out of the title.
    const Press presses[] = {
        {kMain + "Pages", "click"},
        {kPages + "Gardens", "click"},
        {kPages + "Back", "back"},
        {kMain + "Settings", "click"},
        {"", "back"},
        {kMain + "Settings", "click"},
        {kMenu + "Settings/Panel/Window/Left Button", "click"},  // CLEAR SAVE DATA
        {kMenu + "Clear Save Panel/Yes", "confirm"},
        {kMain + "Story", "confirm"},
    };
    TitleScreen t;
    t.Open();
    MainMenu& menu = *t.rt.world().FindComponent<MainMenu>();
    EXPECT_TRUE(menu.clickSound && menu.confirmSound && menu.backSound) << "the title has all three";
    ASSERT_TRUE(menu.mainSource);
    // The three told apart by their lengths.
    const std::map<std::string, float> lengths = {{"click", 0.1f}, {"confirm", 0.25f}, {"back", 0.4f}};
    // Replaced after Open, once the scene has brought its own clips. The lengths lie 0.15 s apart,
    // more than twice the tolerance of 0.05 s used below, so a measured length fits one sound at
    // most.
    menu.clickSound = pf::test::MakeTone(lengths.at("click"));
    menu.confirmSound = pf::test::MakeTone(lengths.at("confirm"));
    menu.backSound = pf::test::MakeTone(lengths.at("back"));
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button.empty() ? "Back key" : p.button);
        // Longer than the longest tone of 0.4 s, so the sound of the press before has ended and
        // the count starts from zero.
        t.Seconds(0.6);
        ASSERT_EQ(menu.mainSource->playingOneShots(), 0);
        if (p.button.empty())
            t.PressKey(pf::KeyCode::Escape);
        else
            ASSERT_TRUE(t.Click(p.button));
        EXPECT_EQ(menu.mainSource->playingOneShots(), 1) << "one sound per press";
        // PressKey steps two frames itself, and the sound may already be playing during them; a
        // click steps none.
        double heard = p.button.empty() ? 2 * test::kFrame : 0.0;  // the key took two frames
        // Measures the sound by stepping until nothing plays, and gives up after a second in case
        // a sound never ends.
        while (menu.mainSource->playingOneShots() > 0 && heard < 1.0) {
            t.Frames(1);
            heard += test::kFrame;
        }
        EXPECT_NEAR(heard, lengths.at(p.sound), 0.05);
    }
}

}  // namespace
}  // namespace rv

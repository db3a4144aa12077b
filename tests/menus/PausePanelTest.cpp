/*
 * Plays a loaded map without a window and checks the pause panel: how a HUD call, a button, Escape
 * or a lost focus opens or closes it, and what that does to the time scale, the look lock, the
 * inventory and the saved settings. The tests reach the live objects through the static handles of
 * UiController, PlayerController and GameSettings, which are filled once the scene has loaded, so
 * InGame has to be built first. Settings are changed straight on GameSettings::main, in place of a
 * slider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "MenuTestKit.h"
#include "hud/UiController.h"
#include "menus/GameSettings.h"
#include "menus/UiSettings.h"

#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"

namespace rv {
namespace {

// A pages map with the player rig: the HUD carries the pause panel.
struct InGame : test::MenuWorld {
    InGame() {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(rt.LoadSceneNow(19));
        Frames(3);
    }
    UiController& hud() { return *UiController::ui; }
    UiSettings& pause() { return *UiController::ui->uiSettings; }
    PlayerLook& look() { return *PlayerController::main->playerLookComponent; }
};

TEST(PausePanel, opening_pauses_closes_the_inventory_and_locks_the_look_and_closing_gives_it_all_back) {
    InGame g;
    ASSERT_TRUE(UiController::ui && UiController::ui->uiSettings);
    g.hud().ToggleInventory(true);
    ASSERT_TRUE(g.hud().inventoryUp);
    g.hud().ToggleSettings();
    EXPECT_TRUE(g.pause().settingsUp);
    EXPECT_TRUE(g.pause().uiSettingsPanel->activeSelf());
    EXPECT_FALSE(g.hud().inventoryUp) << "the inventory closes under the pause panel";
    EXPECT_FALSE(g.hud().uiControls->activeSelf()) << "the HUD's buttons are out of reach while paused";
    EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    EXPECT_TRUE(g.look().lookLocked);

    GameSettings::main->settingSensitivity = 0.5f;  // a slider moved while paused
    pf::LogCapture log;
    // Click fails on a hidden button, so this also shows that the panel can be used while time
    // stands still.
    ASSERT_TRUE(g.Click("PlayerRig/Hud/Settings/Panel/Window/Right Button"));  // RESUME
    EXPECT_FALSE(log.ContainsError("")) << "the button reaches the HUD";
    EXPECT_FALSE(g.pause().settingsUp);
    EXPECT_FALSE(g.pause().uiSettingsPanel->activeSelf());
    EXPECT_TRUE(g.hud().uiControls->activeSelf());
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
    EXPECT_FALSE(g.look().lookLocked);
    EXPECT_EQ(pf::SettingsStore(g.temp.path()).GetFloat("sensitivity", -1), 0.5f) << "closing saves the settings";
}

TEST(PausePanel, escape_pauses_and_resumes) {
    InGame g;
    g.PressKey(pf::KeyCode::Escape);
    EXPECT_TRUE(g.pause().settingsUp);
    EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    // Frames still run and keys are still read at a time scale of 0; otherwise the second press
    // could not resume the game.
    g.PressKey(pf::KeyCode::Escape);
    EXPECT_FALSE(g.pause().settingsUp);
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}

TEST(PausePanel, leaving_the_window_pauses_the_game_and_a_second_loss_keeps_it_paused) {
    InGame g;
    auto* input = dynamic_cast<pf::ScriptedInputSource*>(&pf::Input::CurrentOrNull()->source());
    // A plain toggle would resume the game on the second loss of focus. Losing the window may only
    // ever pause.
    for (int i = 0; i < 2; ++i) {
        input->Push(pf::InputEvent{pf::InputEvent::Kind::FocusLost});
        g.Frames(1);
        EXPECT_TRUE(g.pause().settingsUp);
        EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    }
    // One toggle is enough to resume, so the two losses do not add up.
    g.hud().ToggleSettings();
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}

TEST(PausePanel, subtitles_and_prompts_follow_the_subtitle_size_and_the_look_can_turn_upside_down) {
    InGame g;
    pf::Text& prompt = *g.hud().uiGenericPrompt;
    // Read before any scaling, as the reference for both size checks below.
    const int authored = prompt.fontSize();
    GameSettings::main->settingSubtitleScale = 1.5f;
    g.hud().DisplayGenericPrompt(206, 1.0f);
    g.Frames(1);
    // Rounded to the nearest whole size: an authored 21 would give 31.5 and so 32.
    EXPECT_EQ(prompt.fontSize(), static_cast<int>(std::lround(authored * 1.5f)));
    GameSettings::main->settingSubtitleScale = 1.0f;
    g.Frames(1);
    // The size is worked out from the authored one each time. Scaling the current size instead
    // could drift through rounding.
    EXPECT_EQ(prompt.fontSize(), authored);

    for (bool inverted : {false, true}) {
        GameSettings::main->settingInvertLookY = inverted;
        PlayerLook& look = g.look();
        // Starting from zero, the sign of rotY alone tells which way the look turned.
        look.rotY = 0.0f;
        look.lookAccellY = 1.0f;  // a drag upwards
        g.rt.RunFrames(1, 0.02);
        EXPECT_EQ(look.rotY > 0.0f, !inverted) << (inverted ? "inverted" : "as dragged");
        // Ends the drag so that it does not run on into the next pass.
        look.lookAccellY = 0.0f;
    }
    GameSettings::main->settingInvertLookY = false;
}

TEST(PausePanel, closing_keeps_a_pause_and_a_look_lock_that_were_there_before_it_opened) {
    InGame g;
    pf::Time::SetTimeScale(0.0f);  // a tutorial panel paused the game
    g.look().LockPlayer();         // a closet holds the look
    // Opening and closing must put back the state found on opening, here time at 0 and a locked
    // look, and not simply set time to 1 and unlock.
    g.hud().ToggleSettings();
    g.hud().ToggleSettings();
    EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    EXPECT_TRUE(g.look().lookLocked);
    // Closing the panel left time stopped, so the test starts it again itself.
    pf::Time::SetTimeScale(1.0f);
}

TEST(PausePanel, the_main_menu_button_saves_the_settings_and_the_loader_returns_to_the_title_running_time) {
    InGame g;
    g.hud().ToggleSettings();
    GameSettings::main->settingGraphics = 1;
    ASSERT_TRUE(g.Click("PlayerRig/Hud/Settings/Panel/Window/Left Button"));
    EXPECT_EQ(pf::SettingsStore(g.temp.path()).GetInt("graphics", -1), 1);
    // The first frame reaches scene 17, the loader, and two more reach the title, scene 0. The
    // game was left while paused, so the time scale must be back at 1 by then or the title would
    // stand still.
    g.Frames(1);
    EXPECT_EQ(pf::SceneManager::ActiveIndex(), 17);
    g.Frames(2);
    EXPECT_EQ(pf::SceneManager::ActiveIndex(), 0);
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
    EXPECT_FALSE(PlayerController::main) << "the loader throws the rig away";
}

}  // namespace
}  // namespace rv

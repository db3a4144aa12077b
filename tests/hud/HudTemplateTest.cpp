/*
 * Checks the HUD template itself, instanced headless by HudTemplate, in place of a HUD put
 * together in code. The tests go from references and starting state to which elements stop a tap,
 * then run the tutorial panel, the fade and the level caption through to their ends. Each test
 * builds its own HudTemplate and asserts that hud is set, since the constructor leaves it null
 * when instancing fails. Calls on the HUD start things, and frames run on the template's runtime
 * carry them through.
 */
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "game/GameSetup.h"
#include "HudTestKit.h"
#include "hud/UiController.h"
#include "hud/UiEntering.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/app/EngineServices.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"
#include "player/LeftJoystick.h"

namespace rv {
namespace {

using test::HudTemplate;

TEST(HudTemplate, builds_with_every_reference_the_hud_needs) {
    HudTemplate t;
    ASSERT_NE(t.hud, nullptr);
    // The constructor runs no frame after instancing, so the static reference has to be set while
    // the template is being built.
    EXPECT_EQ(UiController::ui.get(), t.hud);
    const UiController& h = *t.hud;
    for (const auto* o :
         {&h.uiControls, &h.uiTutorialSecurity, &h.uiTutorialRuveva, &h.uiTutorialStorageBox, &h.uiLoading,
          &h.uiTutorialInventory, &h.uiTutorialCamera, &h.uiJoystickLeft, &h.uiClosetLeaveButton})
        EXPECT_TRUE(*o);
    for (const auto* text : {&h.uiTutorialText, &h.uiKeyPrompt, &h.uiGenericPrompt, &h.uiInventoryPrompt})
        ASSERT_TRUE(*text);
    ASSERT_TRUE(h.transitions);
    ASSERT_TRUE(h.uiNowEntering);
    ASSERT_TRUE(h.uiVitals);
    EXPECT_TRUE(h.soundClick);
    EXPECT_TRUE(h.uiJoystickLeft->GetComponent<LeftJoystick>());
    EXPECT_FALSE(h.uiGameplayElements.empty());

    const UiVitals& v = *h.uiVitals;
    for (const auto* text : {&v.uiSanityAmount, &v.uiFortuneAmount, &v.uiFortuneOffset, &v.textEffigy,
                             &v.textSecurityScan, &v.textAdrenaline, &v.textProtector, &v.textMotionTracker,
                             &v.textTimerVault, &v.uiPagesModeTime, &v.uiPagesModePagesCollected})
        EXPECT_TRUE(*text);
    for (const auto* icon : {&v.timerEffigy, &v.timerSecurityScan, &v.timerAdrenaline, &v.timerProtector,
                             &v.timerMotionTracker, &v.uiPagesMode}) {
        ASSERT_TRUE(*icon);
        // activeSelf reads the icon's own switch, so an icon hidden merely by a parent that is off
        // would fail here.
        EXPECT_FALSE((*icon)->activeSelf());
    }
    EXPECT_TRUE(v.uiSanityUpdated);

    ASSERT_TRUE(AudioController::main);
    EXPECT_TRUE(AudioController::main->channelUi);
    EXPECT_TRUE(AudioController::main->musicClip_Tense3);
    EXPECT_TRUE(AudioController::main->pagesEndingSound);
}

// Hidden here means not active in the hierarchy, so an element also counts as hidden when a parent
// is off. Three frames run first so that the checks see the state after start-up.
TEST(HudTemplate, prompts_and_panels_start_hidden_and_the_view_starts_clear) {
    HudTemplate t;
    ASSERT_NE(t.hud, nullptr);
    t.rt.RunFrames(3, 1.0 / 60);
    const UiController& h = *t.hud;
    for (const auto* text : {&h.uiTutorialText, &h.uiKeyPrompt, &h.uiGenericPrompt, &h.uiInventoryPrompt})
        EXPECT_FALSE((*text)->object().activeInHierarchy());
    for (const auto* panel :
         {&h.uiTutorialSecurity, &h.uiTutorialRuveva, &h.uiTutorialStorageBox, &h.uiLoading, &h.uiClosetLeaveButton})
        EXPECT_FALSE((*panel)->activeInHierarchy());
    EXPECT_FALSE(h.transitions->transitionImage->object().activeInHierarchy());
    EXPECT_FALSE(h.uiNowEntering->object().activeInHierarchy());
    EXPECT_TRUE(h.uiControls->activeInHierarchy());
    EXPECT_EQ(h.uiVitals->uiSanityAmount->text(), "SANITY: 100%");
}

// Only the buttons, panels and the joystick stop a tap from reaching the world; labels and
// the sanity highlight do not.
TEST(HudTemplate, only_controls_and_panels_block_taps_on_the_world) {
    HudTemplate t;
    ASSERT_NE(t.hud, nullptr);
    pf::Input::SetMode(pf::InputMode::Touch);
    t.rt.RunFrames(2, 1.0 / 60);
    const pf::EventSystem* events = pf::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    const UiController& h = *t.hud;
    EXPECT_TRUE(events->IsPointerOverUi(t.CentreOf(*h.uiJoystickLeft)));
    // The fade overlay is a picture: a thumb on the joystick while the view fades in still steers.
    t.hud->transitions->FadeOut();
    // One frame is 0.017 s, inside the fade's 0.04 s start delay, so the overlay is still up when
    // the joystick and the free middle point are tested.
    t.rt.Frame(1.0 / 60);
    EXPECT_TRUE(t.hud->transitions->isFading);
    EXPECT_TRUE(events->IsPointerOverUi(t.CentreOf(*h.uiJoystickLeft)));
    EXPECT_FALSE(events->IsPointerOverUi(pf::Vec2(640.0f, 360.0f)));
    // The joystick is a touch control: in desktop mode a click on its place reaches the world.
    pf::Input::SetMode(pf::InputMode::Desktop);
    t.rt.Frame(1.0 / 60);
    EXPECT_FALSE(events->IsPointerOverUi(t.CentreOf(*h.uiJoystickLeft)));
    pf::Input::SetMode(pf::InputMode::Touch);
    // Thirty frames are 0.5 s, longer than the 0.34 s fade, so the overlay is gone and the labels
    // are tested on their own.
    t.rt.RunFrames(30, 1.0 / 60);
    EXPECT_FALSE(events->IsPointerOverUi(t.CentreOf(h.uiVitals->uiSanityAmount->object())));
    EXPECT_FALSE(events->IsPointerOverUi(t.CentreOf(h.uiVitals->uiSanityUpdated->object())));
    EXPECT_FALSE(events->IsPointerOverUi(pf::Vec2(640.0f, 360.0f)));
    t.hud->ShowTutorialRuveva();
    t.rt.Frame(1.0 / 60);
    EXPECT_TRUE(events->IsPointerOverUi(pf::Vec2(640.0f, 360.0f)));
    // The panel goes first: left up, it could answer for the closet button in the last check.
    t.hud->CloseTutorial();
    t.hud->ToggleClosetLeaveButton();
    t.rt.Frame(1.0 / 60);
    EXPECT_TRUE(events->IsPointerOverUi(t.CentreOf(*h.uiClosetLeaveButton)));
}

// ShowTutorialRuveva sets the time scale to 0 and hides the controls, and the button has to undo
// both. The tap is therefore handled while game time stands still.
TEST(HudTemplate, the_ok_button_of_a_tutorial_panel_closes_it_and_resumes_the_game) {
    HudTemplate t;
    ASSERT_NE(t.hud, nullptr);
    t.rt.RunFrames(2, 1.0 / 60);
    t.hud->ShowTutorialRuveva();
    t.rt.RunFrames(2, 1.0 / 60);
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 0.0f);
    EXPECT_FALSE(t.hud->uiControls->activeSelf());
    const pf::SceneObject* ok = t.hud->uiTutorialRuveva->FindChild("Panel/Close");
    ASSERT_NE(ok, nullptr);
    // Tap only queues a touch for the next frame, so the panel cannot close until the frames below
    // have run.
    t.Tap(t.CentreOf(*ok));
    t.rt.RunFrames(4, 1.0 / 60);
    EXPECT_FALSE(t.hud->uiTutorialRuveva->activeSelf());
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 1.0f);
    EXPECT_TRUE(t.hud->uiControls->activeSelf());
}

TEST(HudTemplate, the_level_caption_and_the_fade_run_in_the_real_hud) {
    HudTemplate t;
    ASSERT_NE(t.hud, nullptr);
    t.rt.Frame(1.0 / 60);
    t.hud->transitions->FadeIn();
    // Forty frames are 0.67 s against a fade of 0.34 s. The first fade must be over before FadeOut
    // is called, because a request made during a fade is dropped.
    t.rt.RunFrames(40, 1.0 / 60);
    EXPECT_TRUE(t.hud->transitions->transitionImage->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(t.hud->transitions->transitionImage->color().a, 1.0f);
    t.hud->transitions->FadeOut();
    t.rt.RunFrames(40, 1.0 / 60);
    EXPECT_FALSE(t.hud->transitions->transitionImage->object().activeInHierarchy());

    // RevealText switches the caption on at once, before a frame has run. The caption lasts about
    // 5.75 s and 400 frames are 6.67 s, so it has hidden itself by the last check.
    t.hud->uiNowEntering->RevealText();
    EXPECT_TRUE(t.hud->uiNowEntering->object().activeInHierarchy());
    EXPECT_EQ(t.hud->uiNowEntering->text1->text(), "NOW ENTERING");
    t.rt.RunFrames(400, 1.0 / 60);
    EXPECT_FALSE(t.hud->uiNowEntering->object().activeInHierarchy());
}

}  // namespace
}  // namespace rv

/*
 * Drives the security tablet through the HUD and checks what the player sees, hears and gives up
 * while a camera is viewed. A press starts a timed raise; when it ends, the screen replaces the
 * tablet in the hands and the first camera takes over from the player's own. The security
 * controller holds the viewed camera and the map markers, and the tablet turns world positions
 * into blip positions from them. Tests therefore wait for the raise to finish before they use the
 * camera buttons, and a press, a grab or a level change during the raise is tested separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/UiRect.h"
#include "security/SecurityWorld.h"

namespace {

using testutil::SecurityWorld;

pf::Vec2 Anchored(const pf::Ref<pf::Image>& image) { return image->rectTransform()->anchoredPosition(); }
bool Shown(const pf::Ref<pf::Image>& image) { return image->object().activeSelf(); }

// What a viewed camera holds and what the player gives up to it.
void ExpectViewing(SecurityWorld& w, int index) {
    // Goes through all cameras, not just the viewed one, so a camera or listener left on after a
    // switch is caught as well.
    for (int i = 0; i < w.security().cameraCount(); ++i) {
        pf::Camera& cam = *w.camera(i).cam;
        EXPECT_EQ(cam.enabled(), i == index) << "camera " << i;
        EXPECT_EQ(cam.GetComponent<pf::AudioListener>()->enabled(), i == index) << "camera " << i;
    }
    EXPECT_EQ(w.security().currentCamera, index);
    EXPECT_EQ(w.security().usingCamera.get(), w.camera(index).cam.get());
    // The player's camera object is switched off as a whole, and its listener must be off too,
    // which leaves the viewed camera's listener as the one enabled among those checked here. The
    // avatar is the reverse: shown during viewing and hidden again on lowering.
    EXPECT_FALSE(w.Player().cameraTransform->activeSelf());
    EXPECT_FALSE(w.Player().thisCamera->GetComponent<pf::AudioListener>()->enabled());
    EXPECT_TRUE(w.Player().playerAvatar->activeSelf());
}

TEST(SecurityTablet, rises_over_0_65_s_in_the_hands_then_shows_the_first_camera_its_buttons_and_map) {
    SecurityWorld w;
    ASSERT_TRUE(w.loaded);
    w.ui().ToggleSecurity();
    // Before any frame has run, the press has already set the flags, put the tablet in the hands
    // and hidden the joystick; the screen itself has to wait for the end of the raise.
    EXPECT_TRUE(w.ui().securityUp);
    EXPECT_TRUE(w.tablet().isTogglingSecurity);
    EXPECT_TRUE(w.handsHoldTablet());
    EXPECT_FALSE(w.screenUp());
    EXPECT_FALSE(w.ui().uiJoystickLeft->activeSelf());
    const double took = w.RunUntil([&] { return !w.tablet().isTogglingSecurity; }, 2.0);
    EXPECT_NEAR(took, 0.65, 2 * SecurityWorld::kFrame);

    EXPECT_FALSE(w.handsHoldTablet());
    EXPECT_TRUE(w.screenUp());
    ExpectViewing(w, SecurityWorld::kHall);
    EXPECT_EQ(w.tablet().uiCurrentCameraName->text(), "Hall - ACTIVE");
    EXPECT_EQ(w.tablet().uiSecurityMap->sprite(), w.security().mapGraphic);
    EXPECT_TRUE(pf::RenderSettings::fog);
    // Three cameras, six buttons: the first three named, the rest hidden and blank.
    const char* names[] = {"Hall", "Study", "Kitchen", "", "", ""};
    ASSERT_EQ(w.tablet().uiCameraButtons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(w.tablet().uiCameraButtons[i]->object().activeSelf(), i < 3) << i;
        EXPECT_EQ(w.tablet().uiCameraNames[i]->text(), names[i]) << i;
        // The raise selects the first camera, so just button 0 has the selected sprite and black
        // text. The three hidden buttons are held to the unselected look too.
        const bool selected = i == 0;
        EXPECT_EQ(w.tablet().uiCameraButtons[i]->image()->sprite(),
                  selected ? w.tablet().buttonSelected : w.tablet().buttonBase)
            << i;
        EXPECT_EQ(w.tablet().uiCameraNames[i]->color(), selected ? pf::Color(0, 0, 0, 1) : pf::Color(1, 1, 1, 1)) << i;
    }
}

TEST(SecurityTablet, a_second_press_while_rising_is_ignored_and_lowering_gives_everything_back_at_once) {
    SecurityWorld w;
    w.ui().ToggleSecurity();
    w.Run(0.3);
    w.ui().ToggleSecurity();
    EXPECT_TRUE(w.ui().securityUp);
    EXPECT_TRUE(w.tablet().isTogglingSecurity);
    // The presses are at 0 s and 0.3 s and this ends at 0.7 s. The screen is up only if the raise
    // still counts from the first press: had the second restarted it, 0.4 s of the 0.65 s would
    // have passed.
    w.Run(0.4);
    ASSERT_TRUE(w.screenUp());

    // No frame runs between this press and the checks, so lowering has to undo everything inside
    // the call; unlike the raise, it has no delay.
    w.ui().ToggleSecurity();
    EXPECT_FALSE(w.ui().securityUp);
    EXPECT_FALSE(w.screenUp());
    EXPECT_FALSE(w.camera(SecurityWorld::kHall).cam->enabled());
    EXPECT_TRUE(w.Player().cameraTransform->activeSelf());
    EXPECT_TRUE(w.Player().thisCamera->GetComponent<pf::AudioListener>()->enabled());
    EXPECT_FALSE(w.Player().playerAvatar->activeSelf());
    EXPECT_TRUE(pf::RenderSettings::fog);
    EXPECT_EQ(w.security().currentCamera, SecurityWorld::kHall);  // remembered, not viewed
    EXPECT_EQ(w.Player().GetCurrentCamera(), w.Player().thisCamera.get());
}

TEST(SecurityTablet, camera_buttons_switch_the_view_title_and_blip_and_a_new_raise_starts_on_the_first) {
    SecurityWorld w;
    w.Raise();
    w.tablet().SecurityButtonClicked(SecurityWorld::kKitchen);
    ExpectViewing(w, SecurityWorld::kKitchen);
    // The title joins the camera's name and its state text. A broken camera can still be chosen
    // and viewed.
    EXPECT_EQ(w.tablet().uiCurrentCameraName->text(), "Kitchen - BROKEN");
    EXPECT_EQ(w.tablet().uiCameraButtons[2]->image()->sprite(), w.tablet().buttonSelected);
    EXPECT_EQ(w.tablet().uiCameraButtons[0]->image()->sprite(), w.tablet().buttonBase);
    EXPECT_TRUE(w.tablet().glitchFx->activeSelf());  // for one frame
    w.Frame();
    EXPECT_FALSE(w.tablet().glitchFx->activeSelf());
    const auto kitchen = rv::UiSecurityTablet::GetConvertedMapPosition(w.camera(2).cam->transform().position());
    ASSERT_TRUE(kitchen);
    // An exact comparison is possible because the expected value comes from the same conversion of
    // the same camera position.
    EXPECT_EQ(Anchored(w.tablet().uiSecurityBlipCurrentCamera), *kitchen);

    // Buttons without a camera change nothing.
    for (int index : {3, 5, -1, 99}) w.tablet().SecurityButtonClicked(index);
    ExpectViewing(w, SecurityWorld::kKitchen);
    EXPECT_EQ(w.tablet().uiCurrentCameraName->text(), "Kitchen - BROKEN");
    EXPECT_FALSE(w.security().SetCamera(3));

    // Lowered while Kitchen is viewed, so the next raise would show Kitchen if it resumed the
    // remembered camera instead of starting at index 0.
    w.ui().ToggleSecurity();
    w.Raise();
    ExpectViewing(w, SecurityWorld::kHall);
    EXPECT_EQ(w.tablet().uiCurrentCameraName->text(), "Hall - ACTIVE");
}

TEST(SecurityTablet, maps_world_positions_between_the_markers_onto_the_blip_space) {
    SecurityWorld w;
    const pf::Vec3 lower = w.security().mapMarkerLower->transform().position();
    const pf::Vec3 upper = w.security().mapMarkerUpper->transform().position();
    // u is the fraction of the way from the lower to the upper marker along x, and v the same
    // along z. The blip is ((1 - u) * 100, (v - 1) * 100): for the last case, u 0.25 gives 75 and
    // v 0.75 gives -25. That case has unequal fractions, so it would show the two axes being
    // swapped, which the others cannot.
    struct Case {
        pf::Vec3 at;
        pf::Vec2 uv, blip;
    } cases[] = {
        {lower, {0, 0}, {100, -100}},
        {upper, {1, 1}, {0, 0}},
        {(lower + upper) * 0.5f, {0.5f, 0.5f}, {50, -50}},
        {(lower + upper) * 0.5f + pf::Vec3(0, 7, 0), {0.5f, 0.5f}, {50, -50}},  // the height does not count
        {lower + (upper - lower) * pf::Vec3(0.25f, 0, 0.75f), {0.25f, 0.75f}, {75, -25}},
    };
    for (const Case& c : cases) {
        const auto uv = w.security().GetMapPosition(c.at);
        const auto blip = rv::UiSecurityTablet::GetConvertedMapPosition(c.at);
        ASSERT_TRUE(uv && blip);
        EXPECT_NEAR(uv->x, c.uv.x, 1e-5f);
        EXPECT_NEAR(uv->y, c.uv.y, 1e-5f);
        EXPECT_NEAR(blip->x, c.blip.x, 1e-4f);
        EXPECT_NEAR(blip->y, c.blip.y, 1e-4f);
    }
    // The raise puts the player's blip where the player stands and the camera's where it hangs.
    w.Raise();
    const auto player = rv::UiSecurityTablet::GetConvertedMapPosition(w.Player().transform().position());
    const auto hall = rv::UiSecurityTablet::GetConvertedMapPosition(w.camera(0).cam->transform().position());
    EXPECT_TRUE(Shown(w.tablet().uiSecurityBlipPlayer));
    EXPECT_EQ(Anchored(w.tablet().uiSecurityBlipPlayer), *player);
    EXPECT_EQ(Anchored(w.tablet().uiSecurityBlipCurrentCamera), *hall);
    // The camera blip turns with the camera's heading.
    w.Run(0.05);
    const float yaw = w.camera(0).cam->transform().eulerAngles().y;
    const float z = w.tablet().uiSecurityBlipCurrentCamera->transform().localEulerAngles().z;
    // The blip's z angle must be the negative of the camera's yaw. Angles may differ by full
    // turns, so the remainder folds the sum: yaw 90 with z 270 adds up to 360 and counts as 0.
    EXPECT_NEAR(std::remainder(z + yaw, 360.0f), 0.0f, 0.01f);
}

TEST(SecurityTablet, markers_that_share_an_x_or_a_z_give_no_map_and_hide_the_blips) {
    // Index 0 is x and 2 is z, the two axes the map uses.
    for (int axis : {0, 2}) {
        SecurityWorld w;
        pf::Vec3 upper = w.security().mapMarkerUpper->transform().position();
        // The markers now have no distance between them on this axis, so a position cannot be
        // expressed as a fraction of it.
        upper[axis] = w.security().mapMarkerLower->transform().position()[axis];
        w.security().mapMarkerUpper->transform().SetPosition(upper);
        EXPECT_FALSE(w.security().GetMapPosition(pf::Vec3(1, 0, 1)));
        EXPECT_FALSE(rv::UiSecurityTablet::GetConvertedMapPosition(pf::Vec3(1, 0, 1)));
        // Tracking is on, so the missing map is what must keep the Ruveva's two blips hidden, not
        // the tracking switch.
        w.tablet().trackRuveva = true;
        w.Raise();
        w.Run(0.05);
        // A level without a usable map must still let the tablet rise; only the blips are lost.
        EXPECT_TRUE(w.screenUp());
        EXPECT_FALSE(Shown(w.tablet().uiSecurityBlipPlayer)) << axis;
        EXPECT_FALSE(Shown(w.tablet().uiSecurityBlipCurrentCamera)) << axis;
        EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaPosition)) << axis;
        EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaTarget)) << axis;
    }
}

TEST(SecurityTablet, shows_the_ruveva_and_its_goal_only_while_tracked_and_while_it_is_about) {
    SecurityWorld w;
    w.Raise();
    w.Run(0.1);
    EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaPosition));
    EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaTarget));

    w.tablet().trackRuveva = true;  // a scanner or motion tracker runs
    w.Run(0.1);
    ASSERT_TRUE(Shown(w.tablet().uiSecurityRuvevaPosition));
    ASSERT_TRUE(Shown(w.tablet().uiSecurityRuvevaTarget));
    EXPECT_EQ(Anchored(w.tablet().uiSecurityRuvevaPosition),
              *rv::UiSecurityTablet::GetConvertedMapPosition(w.ruveva().transform().position()));
    EXPECT_EQ(Anchored(w.tablet().uiSecurityRuvevaTarget),
              *rv::UiSecurityTablet::GetConvertedMapPosition(w.ruveva().agent->destination()));

    // Tracking stays on here, so the blips must go because the Ruveva's object is inactive.
    w.ruveva().object().SetActive(false);
    w.Run(0.05);
    EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaPosition));
    EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaTarget));
    w.ruveva().object().SetActive(true);
    // The object is active again, which leaves tracking as the reason for the blip to be hidden.
    w.tablet().trackRuveva = false;
    w.Run(0.05);
    EXPECT_FALSE(Shown(w.tablet().uiSecurityRuvevaPosition));
}

TEST(SecurityTablet, a_grab_or_a_level_change_during_the_raise_cancels_it) {
    {
        SecurityWorld w;
        w.ui().ToggleSecurity();
        w.Run(0.3);
        // The raise must be cancelled inside this call, as no frame runs before the checks.
        w.Player().GetGrabbed();
        EXPECT_FALSE(w.tablet().isTogglingSecurity);
        EXPECT_FALSE(w.handsHoldTablet());
        EXPECT_FALSE(w.ui().securityUp);
        // This reaches 1.3 s after the press, twice the length of the raise, so a timer left
        // running would have brought the screen up by now.
        w.Run(1.0);
        EXPECT_FALSE(w.screenUp());
        EXPECT_TRUE(w.Player().cameraTransform->activeSelf());
    }
    {
        SecurityWorld w;
        w.ui().ToggleSecurity();
        w.Run(0.3);
        w.Player().LoadLevel(SecurityWorld::kScene, 0, rv::PlayerController::kTransitionBasic);
        EXPECT_FALSE(w.tablet().isTogglingSecurity);
        EXPECT_FALSE(w.handsHoldTablet());
        EXPECT_FALSE(w.ui().securityUp);
        w.Run(1.0);
        EXPECT_FALSE(w.screenUp());
    }
}

TEST(SecurityTablet, the_tablet_button_rises_it_from_a_closet_and_the_closet_button_follows_the_leave_button) {
    SecurityWorld w;
    rv::UiController& ui = w.ui();
    ui.uiButtonSecurityTabletButton->SetActive(true);  // the tablet was found
    ui.ToggleClosetLeaveButton();                      // in a closet
    EXPECT_TRUE(ui.uiButtonSecurityCloset->object().activeSelf());
    ui.ToggleClosetLeaveButton();
    EXPECT_FALSE(ui.uiButtonSecurityCloset->object().activeSelf());
    // The closet button depends on the tablet button being active at the moment of the toggle, so
    // this has to be set before the call.
    ui.uiButtonSecurityTabletButton->SetActive(false);  // not found yet: no closet button either
    ui.ToggleClosetLeaveButton();
    EXPECT_FALSE(ui.uiButtonSecurityCloset->object().activeSelf());
    // Pressing the HUD button raises the tablet and shows its raised face.
    ui.uiButtonSecurityTabletButton->SetActive(true);
    // The previous call left the toggle on. The first of these two turns it off and the second on
    // again, this time with the tablet button active.
    ui.ToggleClosetLeaveButton();
    ui.ToggleClosetLeaveButton();
    ui.uiButtonSecurity->Click();
    EXPECT_TRUE(ui.securityUp);
    EXPECT_EQ(ui.uiButtonSecurity->image()->sprite(), ui.uiButtonSecurityToggled);
    // Lets the 0.65 s raise finish; a click during it would be ignored and the tablet would stay
    // up.
    w.Run(0.7);
    ui.uiButtonSecurity->Click();
    EXPECT_FALSE(ui.securityUp);
    EXPECT_EQ(ui.uiButtonSecurity->image()->sprite(), ui.uiButtonSecurityBase);
}

TEST(SecurityTablet, its_tutorial_pauses_the_game_until_closed) {
    SecurityWorld w;
    w.ui().ShowTutorialSecurity();
    EXPECT_TRUE(w.ui().uiTutorialSecurity->activeSelf());
    EXPECT_FALSE(w.ui().uiControls->activeSelf());
    EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    w.ui().CloseTutorial();
    EXPECT_FALSE(w.ui().uiTutorialSecurity->activeSelf());
    EXPECT_TRUE(w.ui().uiControls->activeSelf());
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}

}  // namespace

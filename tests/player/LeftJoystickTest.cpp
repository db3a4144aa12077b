/*
 * Checks a touch joystick from the finger to the player: events pushed into a test world reach the
 * stick through the UI, the stick turns them into a direction, and the player's move component
 * reads that and records which finger owns the stick. The fixture builds the pad, knob and player
 * and links them. Input that is pushed takes effect in the next step, so each check follows one.
 * The tests cover the fixed and floating pad, release, desktop mode and a pad without images.
 */
#include <gtest/gtest.h>

#include "PlayerTestWorld.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "player/LeftJoystick.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rvtest {
namespace {

using Kind = pf::InputEvent::Kind;
using pf::Vec2;
using pf::Vec3;

// A 200 x 200 px pad whose bottom-left corner is at (60, 60), with an 80 px knob at its centre,
// on a 1280 x 720 screen in touch mode.
class Joystick : public ::testing::Test {
protected:
    // The images and the knob exist before the stick is added, because nothing here hands them to
    // it: it finds them itself. The closing steps let it finish its setup before a test sends a
    // touch.
    void SetUp() override {
        w.Floor();
        rig = w.MakeRig(Vec3(0.0f));
        w.SetTouchMode(true);
        pf::World& world = w.rt().world();
        pf::SceneObject& canvas = world.CreateObject("Hud");
        canvas.AddComponent<pf::Canvas>();
        pad = &world.CreateObject("Joystick", &canvas);
        auto& rect = pad->AddComponent<pf::UiRect>();
        // Anchors and pivot at zero make the anchored position the pad's bottom-left corner, so
        // the pad spans 60 to 260 on both axes and its centre is (160, 160).
        rect.SetAnchorMin(Vec2(0.0f));
        rect.SetAnchorMax(Vec2(0.0f));
        rect.SetPivot(Vec2(0.0f));
        rect.SetSizeDelta(Vec2(200.0f, 200.0f));
        rect.SetAnchoredPosition(Vec2(60.0f, 60.0f));
        pad->AddComponent<pf::Image>();
        knob = &world.CreateObject("Knob", pad);
        knob->AddComponent<pf::UiRect>().SetSizeDelta(Vec2(80.0f, 80.0f));
        knob->AddComponent<pf::Image>();
        stick = &pad->AddComponent<rv::LeftJoystick>();
        stick->joystickStaysInFixedPosition = true;
        rig.move->joystick = pf::Ref<rv::LeftJoystick>(stick);
        w.Step(2);
    }
    Vec2 KnobAt() const { return knob->GetComponent<pf::UiRect>()->anchoredPosition(); }
    // Once the stick is set up this is the bottom-right corner, (260, 60), although the pad was
    // laid out from its bottom-left one.
    Vec3 PadCorner() const { return pad->transform().position(); }

    PlayerTestWorld w;
    TestRig rig;
    pf::SceneObject* pad = nullptr;
    pf::SceneObject* knob = nullptr;
    rv::LeftJoystick* stick = nullptr;
};

// The stick changes which corner the pad's position names without moving the rectangle: the
// position's x reads 260 while the left edge (corner 0) is still at 60 and the top edge (corner 2)
// at 260.
TEST_F(Joystick, the_pad_keeps_its_place_and_names_its_bottom_right_corner) {
    ASSERT_TRUE(stick->bgImage);
    ASSERT_TRUE(stick->joystickKnobImage);
    EXPECT_EQ(stick->bgImageStartPosition, Vec2(260.0f, 60.0f));
    EXPECT_NEAR(PadCorner().x, 260.0f, 1e-3f);
    EXPECT_NEAR(PadCorner().y, 60.0f, 1e-3f);
    std::array<Vec3, 4> corners;
    pad->GetComponent<pf::UiRect>()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 60.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 260.0f, 1e-3f);
}

TEST_F(Joystick, finger_positions_give_directions_of_length_at_most_one_and_move_the_knob) {
    // A direction is the finger's offset from the centre divided by half the pad, 100 px, then cut
    // to length 1. Half way up: (210 - 160) / 100 = 0.5. Top-right corner: (1, 1) is 1.414 long
    // and becomes (0.707, 0.707).
    struct Case {
        const char* where;
        Vec2 finger;
        Vec2 direction;
    };
    const Case cases[] = {
        {"centre", {160.0f, 160.0f}, {0.0f, 0.0f}},
        {"middle of the right edge", {260.0f, 160.0f}, {1.0f, 0.0f}},
        {"top-right corner", {260.0f, 260.0f}, {0.70711f, 0.70711f}},
        {"half way up", {160.0f, 210.0f}, {0.0f, 0.5f}},
        {"bottom-left, outside", {0.0f, 0.0f}, {-0.70711f, -0.70711f}},
    };
    // The finger has to land on the pad to own it; after that its moves count even outside the
    // pad, as the last case needs.
    w.Touch(Kind::TouchBegin, 4, Vec2(160.0f, 160.0f));
    w.Step();
    EXPECT_EQ(rig.move->movementTouch, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        w.Touch(Kind::TouchMove, 4, c.finger);
        w.Step();
        const Vec3 d = stick->GetInputDirection();
        EXPECT_NEAR(d.x, c.direction.x, 1e-4f);
        EXPECT_NEAR(d.y, c.direction.y, 1e-4f);
        EXPECT_FLOAT_EQ(d.z, 0.0f);
        // The default handle distance 4: full deflection moves the knob a quarter of the pad.
        EXPECT_NEAR(KnobAt().x, c.direction.x * 50.0f, 1e-2f);
        EXPECT_NEAR(KnobAt().y, c.direction.y * 50.0f, 1e-2f);
    }
    // The raw value is neither cut nor normalized: (0 - 160) / 100 = -1.6.
    EXPECT_NEAR(stick->unNormalizedInput.x, -1.6f, 1e-4f);  // the last case before clamping
}

TEST_F(Joystick, lifting_the_finger_zeroes_the_direction_and_blocks_taps_for_a_fifth_of_a_second) {
    w.Touch(Kind::TouchBegin, 2, Vec2(260.0f, 160.0f));
    w.Step();
    ASSERT_NEAR(stick->GetInputDirection().x, 1.0f, 1e-4f);
    w.Touch(Kind::TouchEnd, 2, Vec2(260.0f, 160.0f));
    w.Step();
    EXPECT_EQ(stick->GetInputDirection(), Vec3(0.0f));
    EXPECT_EQ(KnobAt(), Vec2(0.0f));
    EXPECT_EQ(rig.move->movementTouch, -1);
    // The full 0.2 s is still there after the release frame. The cooldown keeps the lifted finger
    // from counting as a tap on the world.
    EXPECT_NEAR(rig.look->currentInteractCooldown, 0.2f, 1e-4f);
    EXPECT_NEAR(stick->unNormalizedInput.x, 1.0f, 1e-4f);  // kept
}

TEST_F(Joystick, the_joystick_drives_the_player_in_touch_mode) {
    w.Touch(Kind::TouchBegin, 0, Vec2(160.0f, 260.0f));  // straight up: forward
    // Read before the step that delivers the touch, so this is the resting position. The 50 steps
    // that follow are one second.
    const float z = rig.player->transform().position().z;
    w.Step(50);
    EXPECT_GT(rig.player->transform().position().z - z, 3.0f);
    EXPECT_NEAR(rig.player->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(Joystick, a_floating_pad_follows_the_finger_but_stays_on_screen_in_the_left_half) {
    stick->joystickStaysInFixedPosition = false;
    w.Touch(Kind::TouchBegin, 1, Vec2(160.0f, 160.0f));
    w.Step();
    w.Touch(Kind::TouchMove, 1, Vec2(400.0f, 160.0f));  // past the rim towards the middle
    w.Step();
    // Past the rim the pad's centre goes to the finger, at x = 400, so the right edge is at 400 +
    // 100 = 500.
    EXPECT_NEAR(PadCorner().x, 500.0f, 1e-3f);
    w.Touch(Kind::TouchMove, 1, Vec2(1100.0f, 160.0f));
    w.Step();
    // Centred on the finger the right edge would be at 1200; it is held at 1280 / 2 = 640.
    EXPECT_NEAR(PadCorner().x, 640.0f, 1e-3f);  // never past half the screen
    w.Touch(Kind::TouchMove, 1, Vec2(1100.0f, -300.0f));
    w.Step();
    EXPECT_NEAR(PadCorner().y, 0.0f, 1e-3f);  // stops at the bottom edge
    w.Touch(Kind::TouchMove, 1, Vec2(1100.0f, 2000.0f));
    w.Step();
    // The position is the bottom edge, so the highest value allowed is 720 - 200 = 520.
    EXPECT_NEAR(PadCorner().y, 520.0f, 1e-3f);  // and at the top, wholly on screen
    w.Touch(Kind::TouchEnd, 1, Vec2(1100.0f, 2000.0f));
    w.Step();
    EXPECT_NEAR(PadCorner().x, 640.0f, 1e-3f);  // it does not return by itself
}

// The joystick is a touch control: in desktop mode it is not drawn over the scene and a mouse
// press on its place reaches the world; the HUD's own showing and hiding of it is left alone.
TEST_F(Joystick, in_desktop_mode_it_is_not_drawn_and_takes_no_presses) {
    const Vec2 centre(160.0f, 160.0f);
    auto* ui = pf::EventSystem::Current();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsPointerOverUi(centre));
    w.SetTouchMode(false);
    w.Step();
    // The images are switched off, not the object, so the object's active flag stays the HUD's to
    // use.
    EXPECT_FALSE(pad->GetComponent<pf::Image>()->enabled());
    EXPECT_FALSE(knob->GetComponent<pf::Image>()->enabled());
    EXPECT_FALSE(ui->IsPointerOverUi(centre));

    // Reactivating the pad must not bring its images back while desktop mode lasts.
    pad->SetActive(false);  // the HUD hides and shows it again
    w.Step();
    pad->SetActive(true);
    w.Step();
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_FALSE(pad->GetComponent<pf::Image>()->enabled());

    // The press is at the right edge, where an accepted one would give full deflection; at the
    // centre the direction would be zero either way.
    w.Push(pf::InputEvent::MouseAt(Vec2(260.0f, 160.0f)));
    w.Push(pf::InputEvent::Mouse(Kind::MouseDown, pf::MouseButton::Left));
    w.Step();
    pf::PointerEvent press;  // a press that reaches it all the same
    press.pointerId = 7;
    press.position = Vec2(260.0f, 160.0f);
    // Calling the handlers directly goes around the UI's hit test, so the stick itself has to
    // refuse the press in desktop mode.
    stick->OnPointerDown(press);
    stick->OnDrag(press);
    EXPECT_EQ(rig.move->movementTouch, -1);
    EXPECT_EQ(stick->GetInputDirection(), Vec3(0.0f));
    w.Push(pf::InputEvent::Mouse(Kind::MouseUp, pf::MouseButton::Left));
    w.Step();

    w.SetTouchMode(true);
    w.Step();
    EXPECT_TRUE(pad->GetComponent<pf::Image>()->enabled());
    EXPECT_TRUE(knob->GetComponent<pf::Image>()->enabled());
    w.Touch(Kind::TouchBegin, 2, Vec2(260.0f, 160.0f));
    w.Step();
    EXPECT_EQ(rig.move->movementTouch, 2);
    EXPECT_NEAR(stick->GetInputDirection().x, 1.0f, 1e-4f);
}

TEST(JoystickSetup, a_joystick_without_its_images_says_so_and_stays_unconfigured) {
    PlayerTestWorld w;
    // Capturing starts before the stick is added, so messages logged during its creation count
    // too.
    pf::LogCapture cap;
    pf::SceneObject& canvas = w.rt().world().CreateObject("Hud");
    canvas.AddComponent<pf::Canvas>();
    pf::SceneObject& pad = w.rt().world().CreateObject("Joystick", &canvas);
    pad.AddComponent<pf::UiRect>();
    auto& stick = pad.AddComponent<rv::LeftJoystick>();
    w.Step();
    EXPECT_TRUE(cap.Contains("There is no joystick image attached to this script."));
    EXPECT_TRUE(cap.Contains("There is no joystick handle image attached to this script."));
    EXPECT_FALSE(stick.bgImage);
}

}  // namespace
}  // namespace rvtest

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "PlayerTestWorld.h"
#include "hud/UiController.h"
#include "menus/GameSettings.h"
#include "platform/input/Input.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "world/Interactive.h"

namespace rvtest {
namespace {

using Kind = pf::InputEvent::Kind;
using pf::Vec2;
using pf::Vec3;

constexpr Vec2 kCentre{640.0f, 360.0f};

// An interactive that counts the taps that reach its action.
class CountingInteractive : public rv::Interactive {
public:
    int interactions = 0;
    void Interact() override {
        Interactive::Interact();
        ++interactions;
        SetInteractiveReady();
    }
};

// A player in touch mode on a floor, facing +Z, the camera at 1.6 m.
class Look : public ::testing::Test {
protected:
    void SetUp() override {
        w.Floor();
        rig = w.MakeRig(Vec3(0.0f));
        w.SetTouchMode(true);
        w.Step(3);
    }
    // A 1 m tall tappable panel whose face is `distance` metres in front of the camera.
    CountingInteractive& Panel(float distance) {
        const Vec3 eye = rig.camera->transform().position();
        pf::SceneObject& o = w.Box("Panel", Vec3(0.0f, eye.y, eye.z + distance + 0.05f), Vec3(1.0f, 1.0f, 0.1f), "Interactive");
        return o.AddComponent<CountingInteractive>();
    }
    void Tap(int finger, Vec2 at) {
        w.Touch(Kind::TouchBegin, finger, at);
        w.Step();
        w.Touch(Kind::TouchEnd, finger, at);
        w.Step();
    }

    PlayerTestWorld w;
    TestRig rig;
};

TEST_F(Look, a_drag_turns_the_view_scaled_by_sensitivity_and_coasts_after_the_finger_stops) {
    w.Touch(Kind::TouchBegin, 3, kCentre);
    w.Step();
    w.Touch(Kind::TouchMove, 3, kCentre + Vec2(64.0f, 36.0f));
    w.Step();
    // (64 px x 180 / 1280) x 0.8 and (36 px x 90 / 720) x 0.8, the default sensitivity.
    EXPECT_NEAR(rig.look->lookAccellX, 7.2f, 1e-4f);
    EXPECT_NEAR(rig.look->lookAccellY, 3.6f, 1e-4f);
    w.Step();  // the finger holds still: the view turns by the speed and the speed decays
    EXPECT_NEAR(rig.look->rotX, 7.2f * 100.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(rig.look->rotY, 3.6f * 100.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(rig.look->lookAccellX, 7.2f * (1.0f - 16.0f * 0.02f), 1e-4f);
    EXPECT_NEAR(rig.player->transform().eulerAngles().y, rig.look->rotX, 1e-2f);
    EXPECT_NEAR(rig.pitch->transform().localEulerAngles().x, 360.0f - rig.look->rotY, 1e-2f);
    w.Step(30);
    EXPECT_LT(std::abs(rig.look->lookAccellX), 0.01f);  // coasted to a stop
    w.Touch(Kind::TouchEnd, 3, kCentre + Vec2(64.0f, 36.0f));
    w.Step();
}

// A steady drag at 60 frames a second, 2 px a frame: the look speed after `frames` frames.
float SteadyDragSpeed(PlayerTestWorld& w, const TestRig& rig, int frames) {
    const Vec2 start(100.0f, 360.0f);
    w.Touch(Kind::TouchBegin, 4, start);
    w.rt().Frame(1.0f / 60.0f);
    for (int i = 1; i <= frames; ++i) {
        w.Touch(Kind::TouchMove, 4, start + Vec2(2.0f * static_cast<float>(i), 0.0f));
        w.rt().Frame(1.0f / 60.0f);
    }
    const float speed = rig.look->lookAccellX;
    w.Touch(Kind::TouchEnd, 4, start);
    w.Step(60);  // the speed coasts back to rest
    return speed;
}

TEST_F(Look, at_the_highest_sensitivity_a_steady_drag_settles_and_just_above_it_would_run_away) {
    auto& settings = w.rt().world().CreateObject("Settings").AddComponent<rv::GameSettings>();
    settings.settingSensitivity = rv::PlayerLook::kMaxSensitivity;
    const float settled = SteadyDragSpeed(w, rig, 120);
    EXPECT_NEAR(SteadyDragSpeed(w, rig, 180), settled, settled * 0.01f);
    settings.settingSensitivity = 1.37f;  // past 1 / (1 - 16 / 60)
    const float early = SteadyDragSpeed(w, rig, 120);
    EXPECT_GT(SteadyDragSpeed(w, rig, 180), early * 1.5f) << "the speed keeps growing";
}

// What the settings file holds never brings the look a NaN or a runaway sensitivity.
TEST_F(Look, a_stored_sensitivity_reaches_the_look_only_finite_and_inside_its_range) {
    struct Case {
        const char* stored;
        float used;
    };
    for (Case c : {Case{"nan", 0.8f}, Case{"inf", 0.8f}, Case{"1e999", 0.8f}, Case{"1e30", rv::PlayerLook::kMaxSensitivity},
                   Case{"-3", rv::GameSettings::kSensitivityMin}, Case{"1.1", 1.1f}}) {
        SCOPED_TRACE(c.stored);
        const auto folder = std::filesystem::temp_directory_path() / ("rv-look-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "settings") << "float sensitivity " << c.stored << "\n";
        pf::SettingsStore store(folder.string());
        pf::SettingsStore* previous = pf::SettingsStore::SetCurrent(&store);
        rv::GameSettings settings;
        settings.LoadSettings();
        pf::SettingsStore::SetCurrent(previous);
        std::filesystem::remove_all(folder);
        EXPECT_FLOAT_EQ(settings.settingSensitivity, c.used);
    }
}

TEST_F(Look, a_drag_near_one_thousand_five_hundred_reaches_about_13416_and_is_no_tap) {
    CountingInteractive& panel = Panel(1.0f);
    const Vec2 held(1000.0f, 500.0f);
    w.Touch(Kind::TouchBegin, 0, held);
    w.Step();
    for (int i = 1; i <= 6; ++i) {
        w.Touch(Kind::TouchMove, 0, held + Vec2(i % 2 ? 0.001f : 0.0f, 0.0f));
        w.Step();
    }
    EXPECT_NEAR(rig.look->highestDist, 13416.4f, 0.5f);
    w.Touch(Kind::TouchEnd, 0, held);
    w.Step();
    EXPECT_EQ(panel.interactions, 0);
    EXPECT_FLOAT_EQ(rig.look->highestDist, 0.0f);
    EXPECT_EQ(rig.look->FirstPoint, Vec3(0.0f));
}

TEST_F(Look, a_tap_reaches_an_interactive_at_2_9_metres_but_not_at_3_1) {
    struct Case {
        float distance;
        int interactions;
    };
    for (const Case c : {Case{2.9f, 1}, Case{3.1f, 0}}) {
        SCOPED_TRACE(c.distance);
        CountingInteractive& panel = Panel(c.distance);
        Tap(0, kCentre);
        EXPECT_EQ(panel.interactions, c.interactions);
        w.rt().world().Destroy(panel.object());
        w.Step();
    }
}

TEST_F(Look, taps_are_ignored_during_the_cooldown_and_over_the_hud) {
    CountingInteractive& panel = Panel(1.5f);
    rig.look->InteractCooldown();
    Tap(0, kCentre);
    EXPECT_EQ(panel.interactions, 0);  // 0.04 s into the 0.2 s cooldown
    w.Step(10);
    Tap(0, kCentre);
    EXPECT_EQ(panel.interactions, 1);

    // A HUD panel over the centre of the screen swallows the tap.
    pf::SceneObject& canvas = w.rt().world().CreateObject("Hud");
    canvas.AddComponent<pf::Canvas>();
    pf::SceneObject& button = w.rt().world().CreateObject("Button", &canvas);
    auto& rect = button.AddComponent<pf::UiRect>();
    rect.SetSizeDelta(Vec2(200.0f, 200.0f));
    button.AddComponent<pf::Image>();
    w.Step();
    Tap(0, kCentre);
    EXPECT_EQ(panel.interactions, 1);
    Tap(0, Vec2(790.0f, 360.0f));  // beside the button the tap reaches the panel
    EXPECT_EQ(panel.interactions, 2);
}

TEST_F(Look, pitch_stops_at_eighty_degrees_and_yaw_is_unbounded) {
    rig.look->lookAccellY = 50.0f;
    rig.look->lookAccellX = 50.0f;
    rig.look->FixedUpdatePlayerLook();
    rig.look->FixedUpdatePlayerLook();
    EXPECT_FLOAT_EQ(rig.look->rotY, 80.0f);
    EXPECT_FLOAT_EQ(rig.look->rotX, 200.0f);
    rig.look->lookAccellY = -200.0f;
    rig.look->FixedUpdatePlayerLook();
    EXPECT_FLOAT_EQ(rig.look->rotY, -80.0f);
    EXPECT_FLOAT_EQ(rig.look->rotX, 300.0f);
    for (int i = 0; i < 10; ++i) rig.look->FixedUpdatePlayerLook();
    EXPECT_FLOAT_EQ(rig.look->rotX, 1300.0f);
}

TEST_F(Look, with_two_fingers_the_one_not_on_the_joystick_looks_whatever_their_order) {
    for (bool joystickFirst : {true, false}) {
        SCOPED_TRACE(joystickFirst);
        rig.look->LockPlayer();
        rig.look->FreePlayer();
        const int joystick = joystickFirst ? 0 : 1;
        const int looker = joystickFirst ? 1 : 0;
        w.Touch(Kind::TouchBegin, 0, Vec2(150.0f, 150.0f));
        w.Touch(Kind::TouchBegin, 1, Vec2(900.0f, 400.0f));
        rig.move->movementTouch = joystick;
        w.Step();
        const Vec2 lookerAt = looker == 1 ? Vec2(900.0f, 400.0f) : Vec2(150.0f, 150.0f);
        w.Touch(Kind::TouchMove, looker, lookerAt + Vec2(128.0f, 0.0f));
        w.Touch(Kind::TouchMove, joystick, (looker == 1 ? Vec2(150.0f, 150.0f) : Vec2(900.0f, 400.0f)) + Vec2(0.0f, 90.0f));
        w.Step();
        EXPECT_NEAR(rig.look->lookAccellX, 128.0f * 180.0f / 1280.0f * 0.8f, 1e-3f);
        EXPECT_NEAR(rig.look->lookAccellY, 0.0f, 1e-4f);
        w.Touch(Kind::TouchEnd, 0, Vec2(0.0f));
        w.Touch(Kind::TouchEnd, 1, Vec2(0.0f));
        rig.move->movementTouch = -1;
        w.Step(2);
    }
}

TEST_F(Look, locked_collects_nothing_and_set_rotation_faces_a_heading_level) {
    rig.look->lookAccellX = 3.0f;
    rig.look->rotY = 30.0f;
    rig.look->LockPlayer();
    EXPECT_FLOAT_EQ(rig.look->lookAccellX, 0.0f);
    w.Touch(Kind::TouchBegin, 0, kCentre);
    w.Step();
    w.Touch(Kind::TouchMove, 0, kCentre + Vec2(300.0f, 0.0f));
    w.Step();
    EXPECT_FLOAT_EQ(rig.look->lookAccellX, 0.0f);
    rig.look->SetRotation(Vec3(10.0f, 135.0f, 0.0f));
    EXPECT_FLOAT_EQ(rig.look->rotX, 135.0f);
    EXPECT_FLOAT_EQ(rig.look->rotY, 0.0f);
}

pf::InputEvent MouseMotion(Vec2 delta) {
    pf::InputEvent motion;
    motion.kind = Kind::MouseDelta;
    motion.delta = delta;
    return motion;
}

TEST(LookDesktop, mouse_motion_turns_the_view_on_the_next_physics_tick_and_tab_frees_the_cursor) {
    PlayerTestWorld w;
    w.Floor();
    TestRig rig = w.MakeRig(Vec3(0.0f));
    w.SetTouchMode(false);
    w.Step(2);
    EXPECT_EQ(pf::Input::cursorLockState(), pf::CursorLockMode::Locked);
    EXPECT_FALSE(pf::Input::cursorVisible());
    w.Push(MouseMotion(Vec2(20.0f, -10.0f)));
    w.Step();
    EXPECT_NEAR(rig.look->mouseTurnX, pf::Input::GetAxis("Mouse X"), 1e-6f);
    EXPECT_NEAR(rig.look->mouseTurnX, 2.0f, 1e-4f);
    EXPECT_NEAR(rig.look->mouseTurnY, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.look->lookAccellX, 0.0f);  // no stick
    w.Step();
    EXPECT_NEAR(rig.look->rotX, 4.0f, 1e-4f);  // 2 x 100 degrees a second for one 0.02 s step
    EXPECT_NEAR(rig.look->rotY, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.look->mouseTurnX, 0.0f);
    w.Push(pf::InputEvent::Key(Kind::KeyDown, pf::KeyCode::Tab));
    w.Step();
    EXPECT_EQ(pf::Input::cursorLockState(), pf::CursorLockMode::None);
    EXPECT_TRUE(pf::Input::cursorVisible());
    // The free cursor goes over to a HUD button: the view stays.
    w.Push(MouseMotion(Vec2(300.0f, 120.0f)));
    w.Step(2);
    EXPECT_NEAR(rig.look->rotX, 4.0f, 1e-4f);
    EXPECT_NEAR(rig.look->rotY, -2.0f, 1e-4f);
    w.Push(pf::InputEvent::Key(Kind::KeyUp, pf::KeyCode::Tab));
    w.Push(pf::InputEvent::Key(Kind::KeyDown, pf::KeyCode::Tab));
    w.Step(2);
    EXPECT_EQ(pf::Input::cursorLockState(), pf::CursorLockMode::Locked);
}

// At 60 frames a second one frame in six runs no physics tick; at 30 frames a second every other
// frame runs two. The mouse's motion is a distance: 100 px turn the view 20 degrees whichever
// frame they fall on, and a second's steady motion turns it alike at both rates. The stick is a
// speed: full tilt turns 150 degrees a second at both rates.
TEST(LookDesktop, mouse_motion_turns_by_its_distance_and_the_stick_by_its_speed_at_any_frame_rate) {
    for (const int fps : {30, 60}) {
        const double frame = 1.0 / fps;
        for (int offset = 0; offset < 6; ++offset) {
            PlayerTestWorld w;
            w.Floor();
            TestRig rig = w.MakeRig(Vec3(0.0f));
            w.SetTouchMode(false);
            w.Step(2);
            for (int i = 0; i < offset; ++i) w.rt().Frame(frame);
            w.Push(MouseMotion(Vec2(100.0f, 0.0f)));
            w.rt().RunFrames(10, frame);
            EXPECT_NEAR(rig.look->rotX, 20.0f, 1e-3f) << fps << " fps, frame " << offset;

            // One second of 10 px a frame, then one second of the stick at full tilt.
            for (int i = 0; i < fps; ++i) {
                w.Push(MouseMotion(Vec2(10.0f, 0.0f)));
                w.rt().Frame(frame);
            }
            w.rt().RunFrames(5, frame);
            EXPECT_NEAR(rig.look->rotX, 20.0f + 2.0f * fps, 1e-2f) << fps << " fps, frame " << offset;
            pf::InputEvent stick;
            stick.kind = Kind::GamepadAxis;
            stick.axis = pf::GamepadAxis::RightX;
            stick.value = 1.0f;
            w.Push(stick);
            w.rt().Frame(frame);
            const float before = rig.look->rotX;
            w.rt().RunFrames(fps, frame);
            EXPECT_NEAR(rig.look->rotX - before, 150.0f, 4.0f) << fps << " fps, frame " << offset;
        }
    }
}

TEST(LookDesktop, motion_made_while_busy_or_locked_never_turns_the_view_later) {
    PlayerTestWorld w;
    w.Floor();
    TestRig rig = w.MakeRig(Vec3(0.0f));
    TestHud hud = w.MakeHud();
    w.SetTouchMode(false);
    w.Step(2);
    hud.ui->inventoryUp = true;
    w.Push(MouseMotion(Vec2(300.0f, 0.0f)));
    w.Step(3);
    hud.ui->inventoryUp = false;
    w.Step(3);
    EXPECT_FLOAT_EQ(rig.look->rotX, 0.0f);

    w.Push(MouseMotion(Vec2(300.0f, 0.0f)));
    w.rt().Frame(0.01);  // no physics tick: the motion waits
    rig.look->LockPlayer();
    rig.look->FreePlayer();
    w.Step(3);
    EXPECT_FLOAT_EQ(rig.look->rotX, 0.0f);
}

}  // namespace
}  // namespace rvtest

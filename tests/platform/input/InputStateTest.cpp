/*
 * Checks what a game reads from Input, frame by frame, when the events come from a short script.
 * The number that opens a script line is the frame it plays in, counted from 0, and "+0" keeps it
 * in the frame of the line before. Each rig.Frame() plays one such frame, so the order of Frame
 * calls and checks is part of each test. The questions are static and answer for the rig that is
 * alive, so a test reads its values before that rig goes.
 */
#include <gtest/gtest.h>

#include "InputRig.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

using test::InputRig;

// Looks a touch up by finger id, since its index in the list may change as other fingers lift. A
// missing finger fails the test by itself, so the Canceled returned then cannot pass for a real
// cancel.
TouchPhase PhaseOf(int finger) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == finger) return t.phase;
    ADD_FAILURE() << "finger " << finger << " is not down";
    return TouchPhase::Canceled;
}

TEST(InputTouches, a_finger_goes_through_began_moved_stationary_and_ended) {
    InputRig rig(R"(
        0 touch begin 0 100 200
        1 touch move 0 130 190
        3 touch end 0
    )");
    rig.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));

    rig.Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    // From (100, 200) to (130, 190): the delta is the change since the last frame, and it falls
    // back to zero in the next frame, which has no move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));

    rig.Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

    rig.Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(130, 190));  // lifted where it last was

    // An ended touch stays in the list for the one frame that reports Ended, then leaves it.
    rig.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// All five lines fall in frame 0, yet the game must see both the press and the release. The lift
// and the key's release are therefore held back to frame 1.
TEST(InputTouches, a_touch_and_lift_within_one_frame_is_seen_as_began_then_ended) {
    InputRig rig(R"(
        0 touch begin 3 50 60
        +0 touch move 3 55 60
        +0 touch end 3 58 61
        +0 key down Space
        +0 key up Space
    )");
    rig.Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    // The move to (55, 60) already counts in the Began frame; the lift at (58, 61) shows one frame
    // later.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(55, 60));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    rig.Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(58, 61));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(InputTouches, two_fingers_keep_their_ids_and_a_canceled_touch_reads_canceled) {
    InputRig rig(R"(
        0 touch begin 0 10 10
        1 touch begin 1 900 300
        2 touch cancel 0
        2 touch move 1 880 320
    )");
    rig.Frame(3);
    // The canceled finger still counts in the frame that reports it, and is gone in the next.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Moved);
    rig.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes an index, not a finger id: with finger 0 gone, finger 1 sits at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST(InputKeys, keys_and_buttons_report_down_held_and_up_once) {
    InputRig rig(R"(
        0 key down LeftShift
        0 mouse down right
        2 key up LeftShift
        2 mouse up right
    )");
    struct Expect {
        bool down, held, up;
    };
    // One row for each of frames 0 to 3. Held is already false in the frame that reports up, and
    // the last row shows that up does not repeat.
    const Expect frames[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (const Expect& x : frames) {
        rig.Frame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::LeftShift), x.down);
        EXPECT_EQ(Input::GetKey(KeyCode::LeftShift), x.held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::LeftShift), x.up);
        EXPECT_EQ(Input::GetMouseButtonDown(MouseButton::Right), x.down);
        EXPECT_EQ(Input::GetMouseButton(MouseButton::Right), x.held);
        EXPECT_EQ(Input::GetMouseButtonUp(MouseButton::Right), x.up);
    }
}

// Counts the physics ticks that see Space as just pressed.
class JumpProbe : public Component {
public:
    int seen = 0;
    int downInTick = 0;

protected:
    void OnPhysicsTick() override {
        // Adding the bool counts the ticks in which it was true, so a press seen by two ticks
        // would add 2.
        seen += Input::GetKeyDownSinceLastPhysicsTick(KeyCode::Space);
        downInTick += Input::GetKeyDown(KeyCode::Space);
    }
};

TEST(InputKeys, a_press_reaches_exactly_one_physics_tick_however_the_frames_fall) {
    // Frame 1 runs no physics tick (the first frame measures no time, and 0.01 s is half a
    // step); frame 3 runs two.
    InputRig rig("0 key tap Space\n3 key tap Space\n");
    JumpProbe& probe = rig.rt.world().CreateObject("player").AddComponent<JumpProbe>();
    rig.rt.Frame(0.0);
    rig.rt.Frame(0.01);
    rig.rt.Frame(0.01);
    // The press came in frame 0, but the first tick runs in the third frame, once 0.01 + 0.01 s
    // fill a step of 0.02 s. The press must be kept until then.
    EXPECT_EQ(probe.seen, 1);
    EXPECT_EQ(probe.downInTick, 0);  // GetKeyDown was over by then
    // 0.04 s holds two steps. Only the first may take the new press, so seen goes from 1 to 2, not
    // to 3.
    rig.rt.Frame(0.04);
    EXPECT_EQ(probe.seen, 2);
    EXPECT_EQ(probe.downInTick, 2);  // both ticks of that frame see GetKeyDown
}

TEST(InputAxes, movement_axes_come_from_keys_and_the_left_stick) {
    struct Case {
        const char* script;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {"0 key down D", 1, 0},
        {"0 key down A\n0 key down S", -1, -1},
        {"0 key down A\n0 key down D", 0, 0},        // opposite keys cancel
        {"0 key down Up", 0, 1},
        {"0 pad LeftX 0.1\n0 pad LeftY 1", 0, 1},     // inside the dead zone
        {"0 pad LeftX -1\n0 key down W\n0 pad LeftY 0.575", -1, 1},  // keys and stick add, clamped
    };
    // A new rig for each case, so that no key or stick stays down from the one before.
    for (const Case& c : cases) {
        InputRig rig(c.script);
        rig.Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.script;
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.script;
    }
    // A half-way value, which the clamped case above cannot show. It fits a dead zone of 0.15 with
    // the rest stretched to 0..1: (0.575 - 0.15) / 0.85 = 0.5.
    InputRig half("0 pad LeftY 0.575");
    half.Frame();
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-5f);
}

TEST(InputAxes, look_axes_follow_mouse_motion_and_the_right_stick) {
    InputRig rig(R"(
        0 mouse move 640 360
        1 mouse move 660 350
        +0 mouse delta 5 0
        2 pad RightX 1
    )");
    rig.Frame();
    rig.Frame();
    // The move gives 660 - 640 = 20 pixels and the delta line adds 5. A delta also shifts the
    // pointer, which is why the position ends at x = 665.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.5f, 1e-5f);  // 25 pixels at 0.1 a pixel
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisMotion("Mouse X"), 2.5f, 1e-5f);
    EXPECT_EQ(Input::GetAxisHeld("Mouse X"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), Vec2(665, 350));
    rig.Frame();
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.5f, 1e-5f);  // no motion, stick at full tilt
    // GetAxis is split in two here: GetAxisMotion carries the mouse's part and GetAxisHeld the
    // stick's, so each is zero while only the other is in use.
    EXPECT_NEAR(Input::GetAxisHeld("Mouse X"), 1.5f, 1e-5f);
    EXPECT_EQ(Input::GetAxisMotion("Mouse X"), 0.0f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), 0.0f, 1e-5f);

    LogCapture cap;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    // Asked twice, logged once: an unknown axis read in every frame must not flood the log.
    EXPECT_EQ(cap.Count("Input axis 'Jump' is not set up"), 1);
}

TEST(InputCursor, a_locked_cursor_stays_in_the_middle_and_still_reports_motion) {
    InputRig rig("0 mouse move 100 100\n1 mouse delta 40 -20\n");
    rig.Frame();
    Input::SetCursorLockState(CursorLockMode::Locked);
    Input::SetCursorVisible(false);
    rig.Frame();
    // Unlocked, the delta would have taken the pointer to (140, 80). The lock holds the position,
    // but the 40 pixels still reach the axis as 4.0.
    EXPECT_EQ(Input::mousePosition(), Vec2(640, 360));
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 4.0f, 1e-5f);
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Input::cursorVisible());
}

// Builds no rig on purpose, so the static questions have no Input to ask and must answer by
// themselves.
TEST(InputWithoutService, every_question_has_a_neutral_answer) {
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::isDesktopMode());
    Input::SetCursorLockState(CursorLockMode::Locked);  // nothing to lock, nothing breaks
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::None);
}

// Index 2 is past the end of an empty list; the caller gets a touch at (0, 0) and an error in the
// log, not a read out of bounds.
TEST(InputTouches, asking_for_a_touch_that_is_not_there_logs_and_gives_a_blank_touch) {
    InputRig rig;
    rig.Frame();
    LogCapture cap;
    const Touch t = Input::GetTouch(2);
    EXPECT_TRUE(cap.ContainsError("GetTouch(2)"));
    EXPECT_EQ(t.position, Vec2(0, 0));
}

}  // namespace
}  // namespace pf

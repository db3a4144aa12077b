/*
 * Plays short text scripts through the input service and checks what game code reads back, frame
 * by frame. A rig is built from a script, a frame call moves it on, and the static Input calls
 * then show the state of the frame just run. Those calls are shared by the whole process, and the
 * tests rely on them reading the rig or runtime built last. A small hand-fed source covers mouse
 * clicks that are marked as made from touches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "InputRig.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

using test::InputRig;

// The frames (0-based) in which the key went down over `frames` frames of 1/60 s.
std::vector<int> FramesWith(InputRig& rig, KeyCode key, int frames) {
    std::vector<int> out;
    // Frame numbers count from this call, so they match the script's numbers when the rig has not
    // run a frame yet.
    for (int i = 0; i < frames; ++i) {
        rig.Frame();
        // Key-down holds just for the frame of the press, so it is read after each single frame;
        // running several at once would lose presses.
        if (Input::GetKeyDown(key)) out.push_back(i);
    }
    return out;
}

TEST(InputScript, lines_happen_at_frames_times_and_after_the_line_before) {
    InputRig rig(R"(
        # frame numbers, real seconds, and offsets from the line above
        2 key tap E
        +3 key tap E
        0.25s key tap E      # 0.25 s is frame 15 at 60 frames a second
        +0.1s key tap E      # 6 frames later
        1 key tap Q          # earlier than the line above: with it
        +1 key tap E
    )");
    // The +3 counts from the tap at 2 and gives 5; 0.1 s after frame 15 gives 21.
    EXPECT_EQ(FramesWith(rig, KeyCode::E, 30), (std::vector<int>{2, 5, 15, 21, 23}));
    EXPECT_TRUE(rig.source->finished());

    // A second rig, since the first has used up its frames. The Q line asks for frame 1 but
    // follows a line at 21, so it is moved up to 21, not dropped or played early.
    InputRig again("0.25s key tap E\n+0.1s key tap E\n1 key tap Q\n");
    EXPECT_EQ(FramesWith(again, KeyCode::Q, 30), (std::vector<int>{21}));
}

TEST(InputScript, a_bad_line_is_logged_with_its_number_and_the_others_still_play) {
    LogCapture cap;
    InputRig rig(R"(0 key down Space
        1 key down Spacebar
        x touch begin 0 1 2
        2 touch begin zero 1 2
        3 mouse wiggle
        4 touch move 0 5
        5 flap
        1.5 key down E
        6 key down P
    )");
    EXPECT_TRUE(cap.ContainsError("test:2: 'Spacebar' is not a key name"));
    EXPECT_TRUE(cap.ContainsError("test:3:"));
    EXPECT_TRUE(cap.ContainsError("test:4: 'zero' is not a finger id"));
    EXPECT_TRUE(cap.ContainsError("test:5:"));
    EXPECT_TRUE(cap.ContainsError("test:6: expected: touch begin|move|tap <id> <x> <y>"));
    EXPECT_TRUE(cap.ContainsError("test:7: 'flap' is not an event"));
    EXPECT_TRUE(cap.ContainsError("test:8: a frame number must be whole"));
    // The Space and P lines are kept; the rejected ones are not counted.
    EXPECT_EQ(rig.source->lineCount(), 2u);
    rig.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Frame 0 has run, so six more end on frame 6, the one in which P goes down.
    rig.Frame(6);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
}

TEST(InputScript, taps_clicks_screen_size_mode_and_quit) {
    InputRig rig(R"(
        0 screen 800 480
        0 mode touch
        0 touch tap 0 400 240
        0 mouse move 10 20
        0 mouse click left
        3 quit
    )");
    rig.Frame();
    EXPECT_EQ(Input::screenWidth(), 800);
    EXPECT_EQ(Input::screenHeight(), 480);
    EXPECT_TRUE(Input::isTouchMode());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    // A tap or click lets go one frame after it goes down, and the ended touch can still be read
    // in that frame.
    rig.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));

    // Frames 0 and 1 have run. Of the ten more asked for, the run gets no further than frame 3,
    // where the quit line falls.
    rig.rt.RunFrames(10, 1.0 / 60.0);  // stops at the quit
    EXPECT_TRUE(Input::quitRequested());
    EXPECT_TRUE(rig.rt.quitRequested());
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST(InputScript, a_script_file_plays_and_a_missing_one_is_logged) {
    const auto file = std::filesystem::temp_directory_path() / "ruveva-input-script.txt";
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // the source reads it.
    std::ofstream(file) << "1 key down Tab\n";
    Runtime rt;
    rt.AddSubsystem(std::make_unique<Input>(ScriptedInputSource::FromFile(file)));
    rt.Frame(0.02);
    rt.Frame(0.02);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    // With the file removed, the same path serves as the missing one below.
    std::filesystem::remove(file);

    LogCapture cap;
    auto none = ScriptedInputSource::FromFile(file);
    EXPECT_TRUE(cap.ContainsError("cannot be read"));
    // A failed read still gives a source object, one with nothing left to play.
    EXPECT_TRUE(none->finished());
}

TEST(InputScript, pushed_events_arrive_on_the_next_frame) {
    InputRig rig;
    rig.Frame();
    rig.source->Push(InputEvent::Finger(InputEvent::Kind::TouchBegin, 0, Vec2(5, 5)));
    // The push alone changes nothing here: the state is still that of the frame already run.
    EXPECT_EQ(Input::touchCount(), 0);
    rig.Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(InputMode, automatic_mode_picks_touch_when_the_source_has_a_touch_screen) {
    InputRig desktop("0 key down W");
    EXPECT_TRUE(Input::isDesktopMode());
    InputRig touch("0 touch begin 0 1 1");
    EXPECT_TRUE(Input::isTouchMode());
    InputRig forced("0 touch begin 0 1 1", InputOptions{InputModeChoice::Desktop, false});
    EXPECT_TRUE(Input::isDesktopMode());
}

// A source that replays what the platform hands over, including made-up events.
class ReplaySource : public InputSource {
public:
    std::vector<InputEvent> next;
    // Hands the queued events over once; without the clear they would arrive again in the next
    // frame.
    void Poll(const FrameInfo&, std::vector<InputEvent>& out) override {
        out.insert(out.end(), next.begin(), next.end());
        next.clear();
    }
};

TEST(InputMode, touch_mode_drops_mouse_events_made_up_from_touches) {
    for (InputModeChoice choice : {InputModeChoice::Touch, InputModeChoice::Desktop}) {
        Runtime rt;
        auto src = std::make_unique<ReplaySource>();
        // Taken before the move, as the input service owns the source from then on.
        ReplaySource& source = *src;
        rt.AddSubsystem(std::make_unique<Input>(std::move(src), InputOptions{choice, false}));
        InputEvent down = InputEvent::Mouse(InputEvent::Kind::MouseDown, MouseButton::Left);
        down.fromTouch = true;
        source.next = {InputEvent::Finger(InputEvent::Kind::TouchBegin, 0, Vec2(30, 40)), down};
        rt.Frame(0.02);
        EXPECT_EQ(Input::touchCount(), 1);
        // The finger is reported in both modes. In touch mode the click made from it would count
        // the same press twice, so it is dropped; desktop mode lets it through.
        EXPECT_EQ(Input::GetMouseButtonDown(MouseButton::Left), choice == InputModeChoice::Desktop);
    }
}

TEST(InputMode, the_mouse_can_stand_in_for_one_finger) {
    InputRig rig(R"(
        0 touch begin 0 10 10
        1 mouse move 200 100
        +0 mouse down left
        2 mouse move 230 110
        3 mouse up left
    )", InputOptions{InputModeChoice::Touch, true});
    // Runs frames 0 and 1. The +0 puts the press in the same frame as the move, so the new finger
    // starts at 200, 100.
    rig.Frame(2);
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch mouse = Input::GetTouch(1);
    EXPECT_EQ(mouse.fingerId, 1);  // finger 0 is taken
    EXPECT_EQ(mouse.phase, TouchPhase::Began);
    EXPECT_EQ(mouse.position, Vec2(200, 100));
    rig.Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(30, 10));
    rig.Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));  // the mouse still reads as a mouse
}

}  // namespace
}  // namespace pf

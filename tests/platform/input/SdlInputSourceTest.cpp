/*
 * Checks how SDL events become input events, at two levels. The fixture hands single events
 * straight to the source's translation and looks at the list that comes out. The later tests push
 * events into SDL's own queue, run a runtime frame and read the result through the static Input
 * calls, while listeners see the raw SDL events. That queue is shared by the process, so those
 * tests flush it before pushing their own events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/ScriptedWindowInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

using Kind = InputEvent::Kind;

// Without a window the source assumes a 1280 x 720 drawable area.
class SdlTranslate : public ::testing::Test {
protected:
    // The list starts empty on each call, so it holds just what this one event produced.
    std::vector<InputEvent> Translate(const SDL_Event& e) {
        std::vector<InputEvent> out;
        source.Translate(e, out);
        return out;
    }
    // One source serves a whole test, so fingers that went down in an earlier call are still known
    // in a later one. The next test starts with a new source.
    SdlInputSource source;
};

TEST_F(SdlTranslate, keys_by_position_and_no_repeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // A scancode names the key's place on the keyboard, not the letter the layout puts there.
    e.key.keysym.scancode = SDL_SCANCODE_W;
    auto out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::W);

    // SDL sends further key-down events with repeat set while a key is held; let through, they
    // would look like new presses.
    e.key.repeat = 1;
    EXPECT_TRUE(Translate(e).empty());

    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_SCANCODE_0;
    out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, KeyCode::Alpha0);
    EXPECT_EQ(out[0].kind, Kind::KeyUp);
}

TEST_F(SdlTranslate, mouse_positions_count_from_the_bottom_left_and_touch_made_clicks_are_marked) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 20;
    auto out = Translate(e);
    // A button event gives the place first and then the press, so the press counts at the spot
    // where it happened. SDL measures y from the top: 720 - 20 = 700.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::MouseMove);
    EXPECT_EQ(out[0].position, Vec2(100, 700));
    EXPECT_EQ(out[1].kind, Kind::MouseDown);
    EXPECT_FALSE(out[1].fromTouch);

    // SDL puts this id on mouse events it makes up from touches.
    e.button.which = SDL_TOUCH_MOUSEID;
    out = Translate(e);
    EXPECT_TRUE(out[1].fromTouch);

    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 10;
    m.motion.y = 10;
    m.motion.xrel = 3;
    m.motion.yrel = 4;
    out = Translate(m);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].delta, Vec2(3, -4));  // moving the mouse down is negative y
}

TEST_F(SdlTranslate, fingers_get_small_ids_in_pixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = 123456;
    // SDL gives finger positions as fractions of the window: 0.25 x 1280 = 320, and with y turned
    // over (1 - 0.25) x 720 = 540.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    auto first = Translate(e);
    e.tfinger.fingerId = 99;
    auto second = Translate(e);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, Kind::TouchBegin);
    EXPECT_EQ(first[0].fingerId, 0);
    EXPECT_EQ(first[0].position, Vec2(320, 540));
    EXPECT_EQ(second[0].fingerId, 1);

    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 123456;
    // The lift still reports the finger's id, although it also frees that id.
    EXPECT_EQ(Translate(e)[0].fingerId, 0);
    // Finger 99 is still down and holds id 1, so the new finger can get 0 but not 1.
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 555;
    EXPECT_EQ(Translate(e)[0].fingerId, 0);  // the freed id is taken again

    e.type = SDL_FINGERMOTION;
    e.tfinger.fingerId = 31337;  // a finger we never saw go down
    EXPECT_TRUE(Translate(e).empty());
}

TEST_F(SdlTranslate, the_close_button_and_gamepad_sticks) {
    SDL_Event q{};
    q.type = SDL_WINDOWEVENT;
    q.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(Translate(q)[0].kind, Kind::Quit);

    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y grows downwards, so the sign is turned. The raw range is uneven, -32768 to
    // 32767: dividing this value by 32767 would give slightly more than 1 and fail the check
    // below.
    a.caxis.value = -32768;  // pushed up
    auto out = Translate(a);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].axis, GamepadAxis::LeftY);
    EXPECT_FLOAT_EQ(out[0].value, 1.0f);

    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // The pad's A button arrives as the Space key, so game code that reads Space needs no gamepad
    // case for it.
    EXPECT_EQ(Translate(b)[0].key, KeyCode::Space);
}

TEST(SdlInput, events_in_sdls_queue_reach_the_input_service_and_the_listeners) {
    Runtime rt;
    auto src = std::make_unique<SdlInputSource>();
    SdlInputSource& source = *src;
    int seen = 0;
    source.AddListener([&](const SDL_Event&) { ++seen; });
    rt.AddSubsystem(std::make_unique<Input>(std::move(src), InputOptions{InputModeChoice::Desktop, false}));
    // Setting up SDL may queue events of its own, so the queue is emptied after the subsystem is
    // in place.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_P;
    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative number on failure.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    rt.Frame(0.02);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::quitRequested());
    EXPECT_TRUE(rt.quitRequested());
    // At least two, as SDL may add events of its own to the two pushed.
    EXPECT_GE(seen, 2);
}

// A script that plays in a window: its own events drive the game; of the window's, only the close
// button counts (and its listeners still see everything).
TEST(SdlInput, a_script_in_a_window_plays_and_the_window_keeps_only_its_close_button) {
    Runtime rt;
    auto sdl = std::make_unique<SdlInputSource>();
    int seen = 0;
    sdl->AddListener([&](const SDL_Event&) { ++seen; });
    auto script = std::make_unique<ScriptedInputSource>();
    script->AddScript("0 key down W\n0 mouse delta 30 0\n1 key up W\n");
    rt.AddSubsystem(std::make_unique<Input>(
        std::make_unique<ScriptedWindowInputSource>(std::move(sdl), std::move(script)),
        InputOptions{InputModeChoice::Desktop, false}));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_P;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 500;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    // Plays script frame 0. The window's P and its 500 px are taken from the queue in the same
    // frame but do not reach the game state.
    rt.Frame(0.02);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);  // the script's 30 px, not the window's 500
    // Both window events reached the listener although the game saw neither. The exact count
    // relies on the flush above.
    EXPECT_EQ(seen, 2);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Script frame 1 lets W go, while the quit comes from the window's side.
    rt.Frame(0.02);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(rt.quitRequested());
}

// A turn moves the hidden cursor away from the middle; the clicks that follow happen there. Their
// place is not a motion: with the cursor locked or free, a click never turns the view.
TEST(SdlInput, a_click_is_not_a_mouse_motion) {
    Runtime rt;
    rt.AddSubsystem(std::make_unique<Input>(std::make_unique<SdlInputSource>(),
                                            InputOptions{InputModeChoice::Desktop, false}));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Takes a copy, so the same event can be pushed in both rounds. A failed ASSERT leaves just
    // this lambda, not the test.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // 640 + 225: the place agrees with a relative motion that starts in the middle of a 1280 px
    // wide area.
    motion.motion.x = 865;
    motion.motion.y = 360;
    motion.motion.xrel = 225;  // 45 degrees of yaw at the default mouse axis
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 865;
    press.button.y = 360;
    SDL_Event lift = press;
    lift.type = SDL_MOUSEBUTTONUP;

    // Both rounds run on the same runtime; the lift at the end of the first leaves the button up
    // for the second.
    for (const CursorLockMode lock : {CursorLockMode::Locked, CursorLockMode::None}) {
        Input::SetCursorLockState(lock);
        push(motion);
        rt.Frame(0.02);
        // 225 px at 0.1 per pixel.
        EXPECT_NEAR(Input::GetAxis("Mouse X"), 22.5f, 1e-4f);
        push(press);
        rt.Frame(0.02);
        EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
        // The press carries the place 865, 360. Compared with the locked cursor's 640, 360 it
        // would show up as a motion of 225 px.
        EXPECT_EQ(Input::mouseDelta(), Vec2(0.0f));
        EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
        push(lift);
        rt.Frame(0.02);
        EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
        EXPECT_EQ(Input::mouseDelta(), Vec2(0.0f));
        // Locked, the cursor reads as the middle of the screen; free, it is where it clicked.
        EXPECT_EQ(Input::mousePosition(), lock == CursorLockMode::Locked ? Vec2(640, 360) : Vec2(865, 360));
    }
}

}  // namespace
}  // namespace pf

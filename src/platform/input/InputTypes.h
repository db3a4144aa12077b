#pragma once
#include "platform/input/KeyCode.h"
#include "platform/math/Vec.h"

namespace pf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame. Positions are pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

// Gamepad sticks, -1..1, up and right positive.
enum class GamepadAxis { LeftX = 0, LeftY = 1, RightX = 2, RightY = 3 };
inline constexpr int kGamepadAxisCount = 4;

// Desktop mode plays with keys and the mouse; touch mode with the touch list and the on-screen
// controls.
enum class InputMode { Desktop, Touch };
// How the mode is chosen at start: forced, or from whether a touch device is present.
enum class InputModeChoice { Auto, Desktop, Touch };

enum class CursorLockMode { None, Locked, Confined };

// A raw input event from a backend (SDL, a script, a bot). Positions are pixels from the
// bottom-left corner of the screen.
struct InputEvent {
    enum class Kind {
        KeyDown, KeyUp,
        MouseMove,    // position, and delta when hasDelta (else measured from the last position)
        MouseDelta,   // relative motion only (the cursor moves by it unless locked)
        MouseDown, MouseUp,
        TouchBegin, TouchMove, TouchEnd, TouchCancel,
        GamepadAxis,  // axis, value
        ScreenSize,   // position holds width and height
        SetMode,      // mode
        Quit,
        FocusLost,    // the window lost the keyboard, or the app went to the background
    };

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    MouseButton button = MouseButton::Left;
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    bool hasDelta = false;
    bool hasPosition = true;  // false: a lifted finger keeps its last position
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;
    InputMode mode = InputMode::Desktop;
    // A mouse event that the platform made up from a touch; dropped in touch mode.
    bool fromTouch = false;
    // A touch event that the platform made up from the mouse; dropped while our own
    // mouse-as-finger switch is on.
    bool fromMouse = false;

    static InputEvent Key(Kind k, KeyCode key) {
        InputEvent e;
        e.kind = k;
        e.key = key;
        return e;
    }
    static InputEvent Mouse(Kind k, MouseButton b) {
        InputEvent e;
        e.kind = k;
        e.button = b;
        return e;
    }
    static InputEvent MouseAt(Vec2 position) {
        InputEvent e;
        e.kind = Kind::MouseMove;
        e.position = position;
        return e;
    }
    static InputEvent Finger(Kind k, int id, Vec2 position) {
        InputEvent e;
        e.kind = k;
        e.fingerId = id;
        e.position = position;
        return e;
    }
};

}  // namespace pf

/*
 * Turns one input event into one line of text: words for the kind first, then its values with
 * single spaces between them. Format picks the wording by kind and leaves numbers, points, buttons
 * and axes to the small helpers; no state is kept between calls.
 */
#include "bot/InputEventText.h"

#include <cstdio>

#include "platform/input/KeyCode.h"

namespace rv {

namespace {

// Nine significant digits are enough to get the same float back when the text is parsed: 0.5 stays
// "0.5", while 0.1f becomes "0.100000001".
std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}

std::string Point(pf::Vec2 p) { return Number(p.x) + " " + Number(p.y); }

const char* ButtonName(pf::MouseButton b) {
    switch (b) {
        case pf::MouseButton::Left:
            return "left";
        case pf::MouseButton::Right:
            return "right";
        case pf::MouseButton::Middle:
            return "middle";
    }
    // Reached only by a value outside the three named buttons, which is written as left.
    return "left";
}

const char* AxisName(pf::GamepadAxis a) {
    switch (a) {
        case pf::GamepadAxis::LeftX:
            return "LeftX";
        case pf::GamepadAxis::LeftY:
            return "LeftY";
        case pf::GamepadAxis::RightX:
            return "RightX";
        case pf::GamepadAxis::RightY:
            return "RightY";
    }
    return "LeftX";
}

}  // namespace

std::string InputEventText::Format(const pf::InputEvent& e) {
    using Kind = pf::InputEvent::Kind;
    const std::string finger = std::to_string(e.fingerId);
    switch (e.kind) {
        case Kind::KeyDown:
            return "key down " + std::string(pf::KeyName(e.key));
        case Kind::KeyUp:
            return "key up " + std::string(pf::KeyName(e.key));
        case Kind::MouseMove:
            return "mouse move " + Point(e.position);
        case Kind::MouseDelta:
            return "mouse delta " + Point(e.delta);
        case Kind::MouseDown:
            return std::string("mouse down ") + ButtonName(e.button);
        case Kind::MouseUp:
            return std::string("mouse up ") + ButtonName(e.button);
        case Kind::TouchBegin:
            return "touch begin " + finger + " " + Point(e.position);
        case Kind::TouchMove:
            return "touch move " + finger + " " + Point(e.position);
        // The position is optional here: finger 2 gives "touch end 2 10 20" with one and "touch
        // end 2" without.
        case Kind::TouchEnd:
            return "touch end " + finger + (e.hasPosition ? " " + Point(e.position) : "");
        case Kind::TouchCancel:
            return "touch cancel " + finger;
        case Kind::GamepadAxis:
            return std::string("pad ") + AxisName(e.axis) + " " + Number(e.value);
        // The size travels in the position field, and the cast drops any fraction: 1080.9 is
        // written as 1080.
        case Kind::ScreenSize:
            return "screen " + std::to_string(static_cast<int>(e.position.x)) + " " +
                   std::to_string(static_cast<int>(e.position.y));
        // Anything but touch is written as desktop.
        case Kind::SetMode:
            return e.mode == pf::InputMode::Touch ? "mode touch" : "mode desktop";
        case Kind::Quit:
            return "quit";
        case Kind::FocusLost:
            return "focus lost";
    }
    return "# unknown event";
}

}  // namespace rv

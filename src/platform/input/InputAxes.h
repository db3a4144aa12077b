#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputState.h"

namespace pf {

// A named axis: keys that push it to +1 and -1, mouse motion and a gamepad stick, added up.
struct InputAxis {
    std::string name;
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
    int mouseComponent = -1;   // 0: mouse x motion, 1: mouse y motion, -1: none
    float mouseScale = 0.1f;   // per pixel of motion
    int padAxis = -1;          // a GamepadAxis, -1: none
    float padScale = 1.0f;
    float deadZone = 0.15f;    // stick values below it read 0
    bool clampToUnit = true;   // key and stick axes stay within -1..1; mouse motion does not
};

// The axes the game reads by name. Defaults:
//   "Horizontal": D / Right arrow +1, A / Left arrow -1, left stick x
//   "Vertical":   W / Up arrow +1, S / Down arrow -1, left stick y
//   "Mouse X", "Mouse Y": mouse motion (0.1 a pixel, y up), right stick (1.5 at full tilt)
class InputAxes {
public:
    InputAxes();
    void Define(InputAxis axis);  // replaces an axis of the same name
    const InputAxis* Find(std::string_view name) const;
    static float Evaluate(const InputAxis& axis, const InputState& state);
    // The two kinds of input an axis adds up: the keys and the stick give a level that holds
    // while they are pressed or tilted; the mouse gives this frame's motion, a distance.
    static float EvaluateHeld(const InputAxis& axis, const InputState& state);
    static float EvaluateMotion(const InputAxis& axis, const InputState& state);

private:
    static float HeldSum(const InputAxis& axis, const InputState& state);

    std::vector<InputAxis> axes_;
};

}  // namespace pf

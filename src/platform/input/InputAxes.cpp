/*
 * Turns raw input into the values of named axes. The constructor fills axes_ with the defaults,
 * Define adds or overwrites an entry, and Find hands one out for the static evaluators, which read
 * an InputState and store nothing. HeldSum and EvaluateMotion each give an unclamped part;
 * Evaluate adds the two and clamps once, at the end.
 */
#include "platform/input/InputAxes.h"

#include <algorithm>
#include <cmath>

namespace pf {

InputAxes::InputAxes() {
    using K = KeyCode;
    Define({"Horizontal", {K::D, K::RightArrow}, {K::A, K::LeftArrow}, -1, 0.0f,
            static_cast<int>(GamepadAxis::LeftX), 1.0f, 0.15f, true});
    Define({"Vertical", {K::W, K::UpArrow}, {K::S, K::DownArrow}, -1, 0.0f,
            static_cast<int>(GamepadAxis::LeftY), 1.0f, 0.15f, true});
    Define({"Mouse X", {}, {}, 0, 0.1f, static_cast<int>(GamepadAxis::RightX), 1.5f, 0.15f, false});
    Define({"Mouse Y", {}, {}, 1, 0.1f, static_cast<int>(GamepadAxis::RightY), 1.5f, 0.15f, false});
}

void InputAxes::Define(InputAxis axis) {
    for (InputAxis& a : axes_)
        if (a.name == axis.name) {
            a = std::move(axis);
            return;
        }
    axes_.push_back(std::move(axis));
}

// Returns null for an unknown name. The pointer goes into axes_, so a later Define that grows the
// vector can invalidate it.
const InputAxis* InputAxes::Find(std::string_view name) const {
    for (const InputAxis& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

float InputAxes::Evaluate(const InputAxis& axis, const InputState& state) {
    const float value = HeldSum(axis, state) + EvaluateMotion(axis, state);
    return axis.clampToUnit ? std::clamp(value, -1.0f, 1.0f) : value;
}

float InputAxes::EvaluateHeld(const InputAxis& axis, const InputState& state) {
    const float value = HeldSum(axis, state);
    return axis.clampToUnit ? std::clamp(value, -1.0f, 1.0f) : value;
}

float InputAxes::EvaluateMotion(const InputAxis& axis, const InputState& state) {
    return axis.mouseComponent >= 0 ? state.mouseDelta()[axis.mouseComponent] * axis.mouseScale : 0.0f;
}

float InputAxes::HeldSum(const InputAxis& axis, const InputState& state) {
    float value = 0.0f;
    // Two keys on the same side count once: D with the right arrow is still +1, while D with A
    // gives 0.
    if (std::any_of(axis.positive.begin(), axis.positive.end(), [&](KeyCode k) { return state.key(k); }))
        value += 1.0f;
    if (std::any_of(axis.negative.begin(), axis.negative.end(), [&](KeyCode k) { return state.key(k); }))
        value -= 1.0f;
    if (axis.padAxis >= 0) {
        const float raw = state.gamepadAxis(static_cast<GamepadAxis>(axis.padAxis));
        const float magnitude = std::fabs(raw);
        // With a dead zone of 0.15, a raw -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and copysign
        // makes it -0.5.
        if (magnitude > axis.deadZone) {
            // Rescaled so that the stick starts from 0 just past the dead zone.
            const float live = (magnitude - axis.deadZone) / (1.0f - axis.deadZone);
            value += std::copysign(live, raw) * axis.padScale;
        }
    }
    return value;
}

}  // namespace pf

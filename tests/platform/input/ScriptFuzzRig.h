#pragma once
// The input-script fuzzer's check, shared with the tests: a script read by the script reader and
// played into an input state over a few hundred frames and one far-off frame, with the state
// checked after each frame.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/input/ScriptedInputSource.h"

namespace pf::fuzz {

inline bool FiniteVec(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// "" when the state is one the game can use, else what is wrong with it.
inline std::string BrokenInputState(const InputState& state, const ScriptedInputSource& source) {
    if (!FiniteVec(state.mousePosition()) || !FiniteVec(state.mouseDelta())) return "the mouse is not finite";
    for (const Touch& t : state.touches())
        if (!FiniteVec(t.position) || !FiniteVec(t.deltaPosition)) return "a finger is not finite";
    for (int a = 0; a < kGamepadAxisCount; ++a) {
        const float v = state.gamepadAxis(static_cast<GamepadAxis>(a));
        if (!(v >= -1.0f && v <= 1.0f)) return "a stick is outside -1..1";
    }
    if (state.screenWidth() <= 0 || state.screenHeight() <= 0) return "the screen has no size";
    int w = 0, h = 0;
    source.ScreenSize(w, h);
    if (w <= 0 || h <= 0) return "the script reports a screen with no size";
    return "";
}

// Plays the script; "" when every frame's state was usable.
inline std::string PlayScript(std::string_view text) {
    ScriptedInputSource source;
    source.AddScript(text, "fuzz");
    InputState state;
    std::vector<InputEvent> events, deferred;
    auto play = [&](std::int64_t frame, double time) {
        events.swap(deferred);
        deferred.clear();
        source.Poll(InputSource::FrameInfo{frame, time}, events);
        state.Advance();
        state.ApplyAll(events, deferred);
        events.clear();
        return BrokenInputState(state, source);
    };
    for (std::int64_t frame = 0; frame < 300; ++frame)
        if (std::string broken = play(frame, static_cast<double>(frame) / 60.0); !broken.empty()) return broken;
    if (std::string broken = play(2000000000, 2e9); !broken.empty()) return broken;  // every waiting line is due
    return play(2000000001, 2e9 + 1.0);
}

}  // namespace pf::fuzz

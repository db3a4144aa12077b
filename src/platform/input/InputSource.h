#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/InputTypes.h"

namespace pf {

// Where the input of a frame comes from: the SDL window, a script of timed events, a bot.
class InputSource {
public:
    struct FrameInfo {
        std::int64_t frame = 0;    // the frame being started (the first is 0)
        double realTime = 0.0;     // real seconds since start at the start of this frame
    };

    virtual ~InputSource() = default;
    // Appends the events that arrived since the last call, in order.
    virtual void Poll(const FrameInfo& frame, std::vector<InputEvent>& out) = 0;
    // The screen size in pixels when the source knows it (a window); false otherwise.
    virtual bool ScreenSize(int& /*width*/, int& /*height*/) const { return false; }
    // Whether a touch screen is present (chooses touch mode when the mode is automatic).
    virtual bool TouchDevicePresent() const { return false; }
    // Applies the cursor state the game asked for.
    virtual void ApplyCursor(CursorLockMode /*lock*/, bool /*visible*/) {}
};

}  // namespace pf

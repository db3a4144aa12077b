#pragma once
#include <memory>
#include <vector>

#include "platform/input/InputSource.h"

namespace pf {

class ScriptedInputSource;
class SdlInputSource;

// The input of a window whose play comes from a script (--input in a window: screenshots of
// scripted play). The script plays the keys, the mouse, the fingers and the sticks; the window
// keeps its own part: its size, its close button, the cursor, and the listeners that watch its
// events. The window's own keys, mouse, fingers and gamepads are ignored, so a scripted run plays
// the same wherever the mouse happens to lie. The script's screen lines do not resize the
// window; one that disagrees with the window's size is logged once.
class ScriptedWindowInputSource : public InputSource {
public:
    ScriptedWindowInputSource(std::unique_ptr<SdlInputSource> window, std::unique_ptr<ScriptedInputSource> script);
    ~ScriptedWindowInputSource() override;

    SdlInputSource& window() { return *window_; }
    ScriptedInputSource& script() { return *script_; }

    void Poll(const FrameInfo& frame, std::vector<InputEvent>& out) override;
    bool ScreenSize(int& width, int& height) const override;
    bool TouchDevicePresent() const override;
    void ApplyCursor(CursorLockMode lock, bool visible) override;

private:
    void CheckScreenLine(const InputEvent& screen);

    std::unique_ptr<SdlInputSource> window_;
    std::unique_ptr<ScriptedInputSource> script_;
    std::vector<InputEvent> scratch_;
    bool sizeMismatchLogged_ = false;
};

}  // namespace pf

/*
 * Merges two sources into one event list for each frame. The window's queue is drained first and
 * filtered down to quit and focus loss, then the script's events follow, without its screen lines.
 * Both passes share one scratch buffer, so it is cleared before each of them. The size comes from
 * the window, with the script as fallback; touch presence comes from the script alone, and cursor
 * changes go to the window.
 */
#include "platform/input/ScriptedWindowInputSource.h"

#include <string>

#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/log/Log.h"

namespace pf {

ScriptedWindowInputSource::ScriptedWindowInputSource(std::unique_ptr<SdlInputSource> window,
                                                     std::unique_ptr<ScriptedInputSource> script)
    : window_(std::move(window)), script_(std::move(script)) {}

// Defaulted here and not in the header, where both sources are only forward-declared: unique_ptr
// needs the complete types to delete them.
ScriptedWindowInputSource::~ScriptedWindowInputSource() = default;

void ScriptedWindowInputSource::Poll(const FrameInfo& frame, std::vector<InputEvent>& out) {
    // The window's queue is still emptied every frame (its listeners see every event), but of
    // its own input only the close button counts.
    scratch_.clear();
    window_->Poll(frame, scratch_);
    for (const InputEvent& e : scratch_)
        if (e.kind == InputEvent::Kind::Quit || e.kind == InputEvent::Kind::FocusLost) out.push_back(e);
    scratch_.clear();
    script_->Poll(frame, scratch_);
    for (const InputEvent& e : scratch_) {
        if (e.kind == InputEvent::Kind::ScreenSize) {
            CheckScreenLine(e);
            continue;
        }
        out.push_back(e);
    }
}

void ScriptedWindowInputSource::CheckScreenLine(const InputEvent& screen) {
    int width = 0, height = 0;
    // A window that cannot tell its size leaves the flag unset, so a later screen line is still
    // compared.
    if (sizeMismatchLogged_ || !window_->ScreenSize(width, height)) return;
    // A screen event carries the width and height in its position field.
    const int askedWidth = static_cast<int>(screen.position.x);
    const int askedHeight = static_cast<int>(screen.position.y);
    if (askedWidth == width && askedHeight == height) return;
    sizeMismatchLogged_ = true;
    Log::Error("The input script plays on a " + std::to_string(askedWidth) + " x " + std::to_string(askedHeight) +
               " screen but the window is " + std::to_string(width) + " x " + std::to_string(height) +
               ": its positions may miss (run with --size " + std::to_string(askedWidth) + "x" +
               std::to_string(askedHeight) + ")");
}

bool ScriptedWindowInputSource::ScreenSize(int& width, int& height) const {
    return window_->ScreenSize(width, height) || script_->ScreenSize(width, height);
}

bool ScriptedWindowInputSource::TouchDevicePresent() const { return script_->TouchDevicePresent(); }

void ScriptedWindowInputSource::ApplyCursor(CursorLockMode lock, bool visible) { window_->ApplyCursor(lock, visible); }

}  // namespace pf

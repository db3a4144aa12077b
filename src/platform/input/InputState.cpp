/*
 * Builds the input state of one frame from raw events. A frame starts with Advance, which clears
 * what belongs to the previous frame, and then ApplyAll feeds the events one by one to Apply.
 * Press, Release and ApplyTouch return false when a key, button or finger must not change again
 * yet, and ApplyAll puts such events in `deferred`. Those have to come back ahead of newer events
 * in the next frame, or their order is lost.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace pf {

// Held keys, stick values, the mouse position and the quit flag carry over; only the per-frame
// parts are reset.
void InputState::Advance() {
    for (Switch& s : keys_) s.down = s.up = false;
    for (Switch& s : buttons_) s.down = s.up = false;
    mouseDelta_ = Vec2(0.0f);
    // This has to come before the loop below, which overwrites the phase: an ended touch would
    // turn Stationary and stay in the list.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    modeAsked_ = false;
    focusLost_ = false;
}

// Appends to `deferred` without clearing it. It must be a different vector from `events`, since
// growing the one being iterated would invalidate the loop.
void InputState::ApplyAll(const std::vector<InputEvent>& events, std::vector<InputEvent>& deferred) {
    std::vector<Channel> waiting;  // once one event of a channel waits, the later ones wait too
    for (const InputEvent& e : events) {
        const Channel ch = ChannelOf(e);
        // Take down, up, down of one key in a frame. The up is deferred; if the second down were
        // still applied, Press would swallow it as a repeat, and next frame's up would leave the
        // key released. Blocking the channel keeps both events in order.
        const bool blocked = ch.kind != 0 && std::find(waiting.begin(), waiting.end(), ch) != waiting.end();
        if (blocked || !Apply(e)) {
            deferred.push_back(e);
            if (ch.kind != 0 && !blocked) waiting.push_back(ch);
        }
    }
}

InputState::Channel InputState::ChannelOf(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp: return {1, static_cast<int>(e.key)};
        case K::MouseDown:
        case K::MouseUp: return {2, static_cast<int>(e.button)};
        case K::TouchBegin:
        case K::TouchMove:
        case K::TouchEnd:
        case K::TouchCancel: return {3, e.fingerId};
        // Kind 0 marks events without a channel, such as mouse motion, sticks and screen size;
        // they neither block nor get blocked.
        default: return {0, 0};
    }
}

bool InputState::Press(Switch& s) {
    if (s.held) return true;  // a repeat
    // The key went up earlier in this frame, so the new press has to wait.
    if (s.changed()) return false;
    s.held = s.down = true;
    return true;
}

bool InputState::Release(Switch& s) {
    if (!s.held) return true;  // a release of a key that is not down changes nothing
    if (s.changed()) return false;
    s.held = false;
    s.up = true;
    return true;
}

// Checks the position, delta and value whatever the event kind, so a key event with a NaN position
// is dropped too.
bool InputState::Finite(const InputEvent& e) {
    return std::isfinite(e.position.x) && std::isfinite(e.position.y) && std::isfinite(e.delta.x) &&
           std::isfinite(e.delta.y) && std::isfinite(e.value);
}

// True means the event is finished with, whether it was applied or ignored; only false makes
// ApplyAll defer it.
bool InputState::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (!Finite(e)) return true;  // a NaN would stay in the look or a finger for ever: dropped
    switch (e.kind) {
        case K::KeyDown:
            return e.key == KeyCode::None || Press(keys_[Index(e.key)]);
        case K::KeyUp:
            return e.key == KeyCode::None || Release(keys_[Index(e.key)]);
        case K::MouseDown: return Press(buttons_[Index(e.button)]);
        case K::MouseUp: return Release(buttons_[Index(e.button)]);
        case K::MouseMove:
        case K::MouseDelta: MoveMouse(e); return true;
        case K::TouchBegin:
        case K::TouchMove:
        case K::TouchEnd:
        case K::TouchCancel: return ApplyTouch(e);
        case K::GamepadAxis:
            // The value stays until the next event for this stick, as Advance does not reset it.
            pad_[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
            return true;
        case K::ScreenSize:
            SetScreenSize(Mathf::ToIntClamped(e.position.x), Mathf::ToIntClamped(e.position.y));
            return true;
        case K::SetMode:
            modeAsked_ = true;
            askedMode_ = e.mode;
            return true;
        case K::Quit: quit_ = true; return true;
        case K::FocusLost: focusLost_ = true; return true;
    }
    return true;
}

void InputState::MoveMouse(const InputEvent& e) {
    Vec2 delta = e.delta;
    // While the cursor is locked, mousePosition_ is the centre: at 1280x720, a move to (650, 360)
    // counts as 10 pixels to the right.
    if (e.kind == InputEvent::Kind::MouseMove && !e.hasDelta) delta = e.position - mousePosition_;
    mouseDelta_ += delta;
    if (cursorLocked_) {
        mousePosition_ = Vec2(screenWidth_ * 0.5f, screenHeight_ * 0.5f);
    } else if (e.kind == InputEvent::Kind::MouseMove) {
        mousePosition_ = e.position;
    } else {
        // Only the position is held at the screen edge; mouseDelta_ has already taken the full
        // motion.
        mousePosition_ = glm::clamp(mousePosition_ + delta, Vec2(0.0f),
                                    Vec2(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)));
    }
}

bool InputState::ApplyTouch(const InputEvent& e) {
    using K = InputEvent::Kind;
    Touch* t = FindTouchMutable(e.fingerId);
    const bool endedNow = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    switch (e.kind) {
        case K::TouchBegin:
            if (endedNow) return false;  // the same finger again: next frame
            if (t) return true;          // already down
            touches_.push_back(Touch{e.fingerId, e.position, Vec2(0.0f), TouchPhase::Began});
            return true;
        case K::TouchMove:
            if (!t || endedNow) return true;  // a move of a finger that is not down
            // A finger that began this frame keeps Began and a zero delta, and only its position
            // follows. On later frames several moves add up: 5 and then 3 pixels give 8.
            if (t->phase != TouchPhase::Began && e.position != t->position) {
                t->deltaPosition += e.position - t->position;
                t->phase = TouchPhase::Moved;
            }
            t->position = e.position;
            return true;
        case K::TouchEnd:
        case K::TouchCancel:
            if (!t || endedNow) return true;
            if (t->phase == TouchPhase::Began) return false;  // seen down for one frame first
            if (e.hasPosition) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = e.kind == K::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        default: return true;
    }
}

// Also finds a touch that ended this frame. The pointer is good only until the touch list changes.
const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* InputState::FindTouchMutable(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Counts mouse buttons as well as keys, but not touches.
bool InputState::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Switch& s) { return s.down; }) ||
           std::any_of(buttons_.begin(), buttons_.end(), [](const Switch& s) { return s.down; });
}

// Leaves `mode` untouched when nothing was asked this frame; of several requests the last one
// wins.
bool InputState::modeRequested(InputMode& mode) const {
    if (modeAsked_) mode = askedMode_;
    return modeAsked_;
}

// Each side is checked separately, and a zero or negative one keeps its old value.
void InputState::SetScreenSize(int width, int height) {
    if (width > 0) screenWidth_ = width;
    if (height > 0) screenHeight_ = height;
}

void InputState::SetCursorLocked(bool locked) {
    cursorLocked_ = locked;
    if (locked) mousePosition_ = Vec2(screenWidth_ * 0.5f, screenHeight_ * 0.5f);
}

}  // namespace pf

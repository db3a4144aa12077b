#pragma once
#include <array>
#include <vector>

#include "platform/input/InputTypes.h"

namespace pf {

// The input of the current frame, built from raw events: keys and mouse buttons (held, went
// down, went up), the mouse position and motion, the touch list with phases, gamepad sticks and
// the screen size.
//
// Each key, button and finger changes state at most once a frame, so that no press is lost
// between two frames: a key that goes down and up within one frame reads as down this frame
// and up the next; a finger that touches and lifts within one frame is Began this frame and
// Ended the next. Such later events wait for the next frame, in their order.
class InputState {
public:
    // Starts a new frame: clears the per-frame flags, drops the touches that ended, turns the
    // remaining touches Stationary.
    void Advance();
    // Applies the events in order; those that must wait go to `deferred`.
    void ApplyAll(const std::vector<InputEvent>& events, std::vector<InputEvent>& deferred);

    bool key(KeyCode k) const { return keys_[Index(k)].held; }
    bool keyDown(KeyCode k) const { return keys_[Index(k)].down; }
    bool keyUp(KeyCode k) const { return keys_[Index(k)].up; }
    bool anyKeyDown() const;
    bool mouseButton(MouseButton b) const { return buttons_[Index(b)].held; }
    bool mouseButtonDown(MouseButton b) const { return buttons_[Index(b)].down; }
    bool mouseButtonUp(MouseButton b) const { return buttons_[Index(b)].up; }
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    float gamepadAxis(GamepadAxis a) const { return pad_[static_cast<std::size_t>(a)]; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    bool quitRequested() const { return quit_; }
    bool focusLost() const { return focusLost_; }  // this frame
    bool modeRequested(InputMode& mode) const;

    void SetScreenSize(int width, int height);
    // While locked the cursor stays at the centre of the screen and only its motion counts.
    void SetCursorLocked(bool locked);

private:
    struct Switch {
        bool held = false;
        bool down = false;
        bool up = false;
        bool changed() const { return down || up; }
    };
    struct Channel {
        int kind;
        int id;
        bool operator==(const Channel&) const = default;
    };

    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    static std::size_t Index(MouseButton b) { return static_cast<std::size_t>(b); }
    static bool Press(Switch& s);    // false when the switch already changed this frame
    static bool Release(Switch& s);
    static bool Finite(const InputEvent& e);
    bool Apply(const InputEvent& e);  // false: wait for the next frame
    bool ApplyTouch(const InputEvent& e);
    void MoveMouse(const InputEvent& e);
    Touch* FindTouchMutable(int fingerId);
    static Channel ChannelOf(const InputEvent& e);

    std::array<Switch, kKeyCount> keys_{};
    std::array<Switch, kMouseButtonCount> buttons_{};
    std::array<float, kGamepadAxisCount> pad_{};
    Vec2 mousePosition_{0.0f};
    Vec2 mouseDelta_{0.0f};
    std::vector<Touch> touches_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    bool cursorLocked_ = false;
    bool quit_ = false;
    bool focusLost_ = false;
    bool modeAsked_ = false;
    InputMode askedMode_ = InputMode::Desktop;
};

}  // namespace pf

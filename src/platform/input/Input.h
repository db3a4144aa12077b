#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAxes.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/object/Subsystem.h"

namespace pf {

struct InputOptions {
    InputModeChoice mode = InputModeChoice::Auto;
    // The mouse stands in for one finger (to play touch mode on a desktop).
    bool mouseAsTouch = false;
};

// The input service: reads the frame's input from its source at the start of every frame and
// answers the game's questions about it through static accessors (neutral values when no input
// service runs):
//
//   if (pf::Input::GetKeyDown(pf::KeyCode::Space)) Jump();
//   float x = pf::Input::GetAxis("Horizontal");
//   for (const pf::Touch& t : pf::Input::touches()) ...
//
// Touch mode drops the mouse events that the platform makes up from touches; with the
// mouse-as-finger switch the left mouse button and the mouse motion while it is held make one
// touch (the lowest free finger id). The window's close button shows up as quitRequested() and
// asks the runtime to stop.
class Input : public Subsystem {
public:
    explicit Input(std::unique_ptr<InputSource> source, InputOptions options = {});
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void BeginFrame() override;
    void PhysicsStep(float step) override;

    InputSource& source() { return *source_; }
    // Sees every frame's events as the source gave them, before any filtering (a recorder).
    using EventTap = std::function<void(std::int64_t frame, const std::vector<InputEvent>& events)>;
    void SetEventTap(EventTap tap) { tap_ = std::move(tap); }
    InputState& state() { return state_; }
    InputAxes& axes() { return axes_; }

    // --- for game code ---
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    // For code that runs in physics ticks: the key went down since the last physics tick. A
    // frame may run no physics tick (the press then waits for the next one) or several (only
    // the first sees it), so GetKeyDown alone can miss a press there or see it twice.
    static bool GetKeyDownSinceLastPhysicsTick(KeyCode key);
    static bool anyKeyDown();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 mousePosition();  // pixels from the bottom-left corner
    static Vec2 mouseDelta();     // this frame's motion in pixels
    // A named axis; an unknown name reads 0 and is logged once.
    static float GetAxis(std::string_view name);
    // The axis without this frame's mouse motion (keys and sticks: a level that holds), and the
    // mouse motion alone (a distance, which code in physics ticks adds up over the frames).
    static float GetAxisHeld(std::string_view name);
    static float GetAxisMotion(std::string_view name);
    static int touchCount();
    static Touch GetTouch(int index);  // an index out of range is logged and gives a blank touch
    static const std::vector<Touch>& touches();
    static int screenWidth();
    static int screenHeight();

    static InputMode mode();
    static bool isDesktopMode() { return mode() == InputMode::Desktop; }
    static bool isTouchMode() { return mode() == InputMode::Touch; }
    static void SetMode(InputMode mode);
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);

    static CursorLockMode cursorLockState();
    static void SetCursorLockState(CursorLockMode lock);
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);

    static bool quitRequested();
    // The window lost the focus, or the app went to the background, this frame.
    static bool focusLost();

    static Input* CurrentOrNull();

private:
    void TranslateMouse(std::vector<InputEvent>& events);
    int FreeFingerId(const std::vector<InputEvent>& events) const;
    void ApplyCursor();
    void ApplyMode(InputMode mode);
    static const InputAxis* FindAxis(std::string_view name);  // logs an unknown name once

    std::unique_ptr<InputSource> source_;
    EventTap tap_;
    InputState state_;
    InputAxes axes_;
    std::vector<InputEvent> deferred_;
    std::array<bool, kKeyCount> downForPhysics_{};
    std::vector<std::string> unknownAxes_;
    InputMode mode_ = InputMode::Desktop;
    bool detectMode_ = false;  // automatic: asked again on the first frame, once the window is up
    bool mouseAsTouch_ = false;
    int mouseFinger_ = -1;
    Vec2 trackedMouse_{0.0f};
    CursorLockMode lock_ = CursorLockMode::None;
    bool cursorVisible_ = true;
    Input* previous_ = nullptr;
};

}  // namespace pf

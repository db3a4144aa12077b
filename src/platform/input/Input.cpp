/*
 * Polls an input source once per frame and turns its events into a state that game code reads
 * through static calls. BeginFrame is the way in: it advances the state, filters the new events,
 * adds touches made from the mouse and applies the result together with events held back earlier.
 * The static accessors read the service in gCurrent, or neutral values when there is none. Cursor
 * requests go the other way, from game code to the source.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace pf {
namespace {
Input* gCurrent = nullptr;
const InputState gNoInput;
}  // namespace

Input::Input(std::unique_ptr<InputSource> source, InputOptions options)
    : source_(std::move(source)), mouseAsTouch_(options.mouseAsTouch) {
    switch (options.mode) {
        case InputModeChoice::Desktop: mode_ = InputMode::Desktop; break;
        case InputModeChoice::Touch: mode_ = InputMode::Touch; break;
        case InputModeChoice::Auto:
            mode_ = source_->TouchDevicePresent() ? InputMode::Touch : InputMode::Desktop;
            detectMode_ = true;
            break;
    }
    int w = 0, h = 0;
    if (source_->ScreenSize(w, h)) state_.SetScreenSize(w, h);
    // Services form a stack: the newest answers the static calls and its destructor brings back
    // the one before. They therefore have to be destroyed in reverse order of creation.
    previous_ = gCurrent;
    gCurrent = this;
    Log::Info(std::string("Input mode: ") + (mode_ == InputMode::Touch ? "touch" : "desktop"));
}

Input::~Input() {
    if (gCurrent == this) gCurrent = previous_;
}

Input* Input::CurrentOrNull() { return gCurrent; }

void Input::BeginFrame() {
    if (detectMode_) {
        detectMode_ = false;
        ApplyMode(source_->TouchDevicePresent() ? InputMode::Touch : InputMode::Desktop);
    }
    state_.Advance();
    std::vector<InputEvent> polled;
    const InputSource::FrameInfo info{Time::frameCount(), Time::unscaledTime()};
    source_->Poll(info, polled);
    // Runs before the filters and before held-back events are merged in, so an event is seen once,
    // in the frame it was polled.
    if (tap_) tap_(info.frame, polled);
    int w = 0, h = 0;
    if (source_->ScreenSize(w, h)) state_.SetScreenSize(w, h);

    // Keeps one action from counting twice: in touch mode the events marked as coming from touches
    // go, and with the mouse as a finger those marked as coming from the mouse go, since
    // TranslateMouse makes its own touches.
    std::erase_if(polled, [this](const InputEvent& e) {
        return (e.fromTouch && mode_ == InputMode::Touch) || (e.fromMouse && mouseAsTouch_);
    });
    TranslateMouse(polled);

    // Events held back last frame go first to keep their order, and the swap leaves deferred_
    // empty for ApplyAll to fill again. They join after TranslateMouse, which already handled them
    // in the frame they arrived.
    std::vector<InputEvent> events;
    events.swap(deferred_);
    events.insert(events.end(), polled.begin(), polled.end());
    state_.ApplyAll(events, deferred_);
    // This loop only sets flags and PhysicsStep clears them, so a press in a frame without a
    // physics tick stays marked until the next tick.
    for (int k = 0; k < kKeyCount; ++k)
        if (state_.keyDown(static_cast<KeyCode>(k))) downForPhysics_[static_cast<std::size_t>(k)] = true;

    InputMode asked;
    if (state_.modeRequested(asked)) ApplyMode(asked);
    if (state_.quitRequested())
        if (Runtime* rt = Runtime::CurrentOrNull()) rt->RequestQuit();
}

// Has to run after the tick's game code, or no tick would see the press.
void Input::PhysicsStep(float) { downForPhysics_.fill(false); }

// With the mouse-as-finger switch, the left button and the motion while it is held also make a
// touch. The mouse events stay, so the mouse itself still reads as usual.
void Input::TranslateMouse(std::vector<InputEvent>& events) {
    if (!mouseAsTouch_) {
        mouseFinger_ = -1;
        return;
    }
    using K = InputEvent::Kind;
    std::vector<InputEvent> out;
    out.reserve(events.size());
    // state_ does not have this frame's events yet, so the position is followed here event by
    // event. From (100, 50), a motion of (5, 0) and then a press begin the touch at (105, 50).
    trackedMouse_ = state_.mousePosition();
    for (const InputEvent& e : events) {
        out.push_back(e);
        if (e.fromTouch) continue;
        if (e.kind == K::MouseMove) trackedMouse_ = e.position;
        if (e.kind == K::MouseDelta) trackedMouse_ += e.delta;
        const bool left = e.button == MouseButton::Left;
        // mouseFinger_ is -1 while the mouse holds no touch. The id is kept between frames, so a
        // drag over several frames stays one finger.
        if (e.kind == K::MouseDown && left && mouseFinger_ < 0) {
            mouseFinger_ = FreeFingerId(events);
            out.push_back(InputEvent::Finger(K::TouchBegin, mouseFinger_, trackedMouse_));
        } else if ((e.kind == K::MouseMove || e.kind == K::MouseDelta) && mouseFinger_ >= 0) {
            out.push_back(InputEvent::Finger(K::TouchMove, mouseFinger_, trackedMouse_));
        } else if (e.kind == K::MouseUp && left && mouseFinger_ >= 0) {
            out.push_back(InputEvent::Finger(K::TouchEnd, mouseFinger_, trackedMouse_));
            mouseFinger_ = -1;
        }
    }
    events.swap(out);
}

// Looks at the touches already down and at the whole batch of this frame, so a real finger that
// lands later in the batch keeps its id to itself. With 0 and 1 in use the result is 2.
int Input::FreeFingerId(const std::vector<InputEvent>& events) const {
    for (int id = 0;; ++id) {
        const bool used = state_.FindTouch(id) != nullptr ||
                          std::any_of(events.begin(), events.end(), [id](const InputEvent& e) {
                              // Counts on the touch kinds standing together in the enum, from
                              // TouchBegin to TouchCancel.
                              return e.kind >= InputEvent::Kind::TouchBegin &&
                                     e.kind <= InputEvent::Kind::TouchCancel && e.fingerId == id;
                          });
        if (!used) return id;
    }
}

void Input::ApplyCursor() {
    state_.SetCursorLocked(lock_ == CursorLockMode::Locked);
    source_->ApplyCursor(lock_, cursorVisible_);
}

// ---- static accessors ----

namespace {
const InputState& State() { return gCurrent ? gCurrent->state() : gNoInput; }
}  // namespace

bool Input::GetKey(KeyCode key) { return State().key(key); }
bool Input::GetKeyDown(KeyCode key) { return State().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().keyUp(key); }
bool Input::GetKeyDownSinceLastPhysicsTick(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return gCurrent && i < gCurrent->downForPhysics_.size() && gCurrent->downForPhysics_[i];
}
bool Input::anyKeyDown() { return State().anyKeyDown(); }
bool Input::GetMouseButton(MouseButton button) { return State().mouseButton(button); }
bool Input::GetMouseButtonDown(MouseButton button) { return State().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(MouseButton button) { return State().mouseButtonUp(button); }
Vec2 Input::mousePosition() { return State().mousePosition(); }
Vec2 Input::mouseDelta() { return State().mouseDelta(); }
int Input::touchCount() { return static_cast<int>(State().touches().size()); }
const std::vector<Touch>& Input::touches() { return State().touches(); }
int Input::screenWidth() { return State().screenWidth(); }
int Input::screenHeight() { return State().screenHeight(); }
bool Input::quitRequested() { return State().quitRequested(); }
bool Input::focusLost() { return State().focusLost(); }

// Returns nullptr without a log entry when no service runs. A non-null result therefore means
// gCurrent is set, which GetAxis, GetAxisHeld and GetAxisMotion rely on.
const InputAxis* Input::FindAxis(std::string_view name) {
    if (!gCurrent) return nullptr;
    if (const InputAxis* axis = gCurrent->axes_.Find(name)) return axis;
    auto& unknown = gCurrent->unknownAxes_;
    if (std::find(unknown.begin(), unknown.end(), name) == unknown.end()) {
        unknown.emplace_back(name);
        Log::Error("Input axis '" + std::string(name) + "' is not set up");
    }
    return nullptr;
}

float Input::GetAxis(std::string_view name) {
    const InputAxis* axis = FindAxis(name);
    return axis ? InputAxes::Evaluate(*axis, gCurrent->state_) : 0.0f;
}

float Input::GetAxisHeld(std::string_view name) {
    const InputAxis* axis = FindAxis(name);
    return axis ? InputAxes::EvaluateHeld(*axis, gCurrent->state_) : 0.0f;
}

float Input::GetAxisMotion(std::string_view name) {
    const InputAxis* axis = FindAxis(name);
    return axis ? InputAxes::EvaluateMotion(*axis, gCurrent->state_) : 0.0f;
}

Touch Input::GetTouch(int index) {
    const auto& list = State().touches();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error("GetTouch(" + std::to_string(index) + "): there are " + std::to_string(list.size()) +
                   " touches");
        return Touch{};
    }
    return list[static_cast<std::size_t>(index)];
}

InputMode Input::mode() { return gCurrent ? gCurrent->mode_ : InputMode::Desktop; }

void Input::SetMode(InputMode mode) {
    if (gCurrent) gCurrent->ApplyMode(mode);
}

void Input::ApplyMode(InputMode mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    Log::Info(std::string("Input mode: ") + (mode == InputMode::Touch ? "touch" : "desktop"));
}

bool Input::mouseAsTouch() { return gCurrent && gCurrent->mouseAsTouch_; }
void Input::SetMouseAsTouch(bool on) {
    if (gCurrent) gCurrent->mouseAsTouch_ = on;
}

CursorLockMode Input::cursorLockState() { return gCurrent ? gCurrent->lock_ : CursorLockMode::None; }
void Input::SetCursorLockState(CursorLockMode lock) {
    if (!gCurrent) return;
    // Stored before the call, because ApplyCursor sends both the lock and the visibility from the
    // members.
    gCurrent->lock_ = lock;
    gCurrent->ApplyCursor();
}
bool Input::cursorVisible() { return !gCurrent || gCurrent->cursorVisible_; }
void Input::SetCursorVisible(bool visible) {
    if (!gCurrent) return;
    gCurrent->cursorVisible_ = visible;
    gCurrent->ApplyCursor();
}

}  // namespace pf

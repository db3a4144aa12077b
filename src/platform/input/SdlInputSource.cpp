/*
 * Drains SDL's event queue on each Poll and turns the raw events into input events. An event goes
 * to the listeners first and then to Translate, which handles window, keyboard, mouse and touch
 * events and hands the rest to TranslateGamepad. Positions are scaled from window points to
 * drawable pixels and flipped so that y grows upward. State kept between calls includes the
 * fingers now down, with their small ids, and the opened gamepads, which stay open until they are
 * unplugged or the source is destroyed.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log/Log.h"

namespace pf {
namespace {

using Kind = InputEvent::Kind;

// Letters, the digits 1 to 9 and F1 to F12 are mapped by offset, so KeyCode must keep each of
// these runs consecutive and in SDL's order. For example, SDL_SCANCODE_C lies 2 past
// SDL_SCANCODE_A and gives KeyCode::A + 2. A scancode without a mapping gives None, which
// Translate drops.
KeyCode KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL places 0 after 9, so it cannot join the offset run that starts at 1.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// Pad buttons become ordinary key codes, so their events look the same as those of the keyboard.
KeyCode KeyFromPadButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::Space;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::E;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::LeftShift;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::Tab;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// On false, out is left unwritten, so the caller must test the result before it reads the button.
bool MouseButtonFrom(Uint8 b, MouseButton& out) {
    if (b == SDL_BUTTON_LEFT) out = MouseButton::Left;
    else if (b == SDL_BUTTON_RIGHT) out = MouseButton::Right;
    else if (b == SDL_BUTTON_MIDDLE) out = MouseButton::Middle;
    else return false;
    return true;
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window) : window_(window) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) Log::Error(std::string("SDL events: ") + SDL_GetError());
    // A missing gamepad subsystem is not an error: the source works without it, and the flag tells
    // the destructor whether there is something to shut down.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        gamepadSubsystem_ = true;
    } else {
        Log::Info(std::string("No gamepad support: ") + SDL_GetError());
    }
}

SdlInputSource::~SdlInputSource() {
    // The pads are closed while their subsystem is still up.
    for (void* pad : gamepads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (gamepadSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Ids start at 1 and count upward without reuse, so removing an id twice does nothing the second
// time.
int SdlInputSource::AddListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SdlInputSource::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void SdlInputSource::Poll(const FrameInfo&, std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Listeners also see events that translate to nothing. They must not add or remove
        // listeners during the call, because that would change the vector being walked.
        for (auto& [id, listener] : listeners_) listener(event);
        Translate(event, out);
    }
}

// SDL reports mouse positions in window points, while input events use drawable pixels. A window
// of 1280 x 720 points with 2560 x 1440 pixels gives a scale of 2 on both axes. The size checks
// keep the defaults for a zero size and avoid a division by zero.
SdlInputSource::Scale SdlInputSource::CurrentScale() const {
    Scale s{1280.0f, 720.0f, 1.0f, 1.0f};
    if (!window_) return s;
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &w, &h);
    if (pw > 0 && ph > 0) s.width = static_cast<float>(pw), s.height = static_cast<float>(ph);
    if (w > 0 && h > 0) s.x = s.width / static_cast<float>(w), s.y = s.height / static_cast<float>(h);
    return s;
}

bool SdlInputSource::ScreenSize(int& width, int& height) const {
    // Without a window both outputs stay untouched, and false lets ScriptedWindowInputSource ask
    // its script instead.
    if (!window_) return false;
    const Scale s = CurrentScale();
    width = static_cast<int>(s.width);
    height = static_cast<int>(s.height);
    return true;
}

bool SdlInputSource::TouchDevicePresent() const {
    const int count = SDL_GetNumTouchDevices();
    // Only direct devices, such as touchscreens, count; a trackpad that reports touches does not.
    for (int i = 0; i < count; ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

void SdlInputSource::ApplyCursor(CursorLockMode lock, bool visible) {
    // Locked uses relative mode, in which SDL keeps sending motion deltas although the cursor
    // stays put. Confined only keeps the cursor inside the window.
    SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    if (window_) SDL_SetWindowGrab(window_, lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlInputSource::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    const Scale s = CurrentScale();
    // SDL's y grows downward from the top, hence the subtraction. With a height of 1440 and a
    // scale of 2, the point (100, 50) becomes the pixel (200, 1340).
    auto pixel = [&](float x, float y) { return Vec2(x * s.x, s.height - y * s.y); };
    switch (e.type) {
        case SDL_QUIT: out.push_back(InputEvent{Kind::Quit}); break;
        case SDL_APP_WILLENTERBACKGROUND: out.push_back(InputEvent{Kind::FocusLost}); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back(InputEvent{Kind::Quit});
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back(InputEvent{Kind::FocusLost});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key-down event while a key is held; skipping repeats leaves one
            // KeyDown per press.
            if (e.key.repeat) break;
            const KeyCode key = KeyFromScancode(e.key.keysym.scancode);
            if (key != KeyCode::None)
                out.push_back(InputEvent::Key(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key));
            break;
        }
        case SDL_MOUSEMOTION: {
            InputEvent m = InputEvent::MouseAt(pixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            // The movement is scaled like the position, and its y is negated to match the flip: at
            // scale 2, a motion of (10, 4) becomes (20, -8).
            m.delta = Vec2(static_cast<float>(e.motion.xrel) * s.x, -static_cast<float>(e.motion.yrel) * s.y);
            m.hasDelta = true;
            // SDL can synthesize mouse events from touches and marks them with this id; the flag
            // passes that origin on.
            m.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
            out.push_back(m);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton b;
            if (!MouseButtonFrom(e.button.button, b)) break;
            const bool fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
            // The press happens where the button is, even without a motion first; that place is
            // not a motion (with a locked cursor it is the hidden cursor's, far from the centre).
            InputEvent at = InputEvent::MouseAt(pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            at.hasDelta = true;
            at.fromTouch = fromTouch;
            // The position goes out before the press, so whoever reads the events in order has the
            // right place when the button changes.
            out.push_back(at);
            InputEvent press = InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, b);
            press.fromTouch = fromTouch;
            out.push_back(press);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a finger going down may get a new id. A motion or lift of a finger that is not
            // in the table yields -1 and is dropped.
            const int id = FingerIdFor(e.tfinger.touchId, e.tfinger.fingerId, down);
            if (id < 0) break;
            const Kind kind = down ? Kind::TouchBegin : e.type == SDL_FINGERUP ? Kind::TouchEnd : Kind::TouchMove;
            // Finger coordinates are fractions of the window, so they are multiplied by the full
            // pixel size and not by the point scale. On 1280 x 720, (0.25, 0.25) becomes (320,
            // 540).
            InputEvent t = InputEvent::Finger(kind, id, Vec2(e.tfinger.x * s.width, (1.0f - e.tfinger.y) * s.height));
            t.fromMouse = e.tfinger.touchId == SDL_MOUSE_TOUCHID;
            out.push_back(t);
            // The id is freed after the TouchEnd event has been built with it; the next finger
            // down can then take it.
            if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.touchId, e.tfinger.fingerId);
            break;
        }
        default: TranslateGamepad(e, out); break;
    }
}

void SdlInputSource::TranslateGamepad(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // On an added event, which is a device index, as SDL_GameControllerOpen expects; on a
            // removed event it is an instance id, which is why the removal below compares instance
            // ids.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                gamepads_.push_back(pad);
                Log::Info(std::string("Gamepad connected: ") + SDL_GameControllerName(pad));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The predicate closes the matching controller as it selects it for removal, so no
            // closed handle stays in the list for the destructor.
            std::erase_if(gamepads_, [&](void* pad) {
                auto* c = static_cast<SDL_GameController*>(pad);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
                SDL_GameControllerClose(c);
                return true;
            });
            break;
        case SDL_CONTROLLERAXISMOTION: {
            InputEvent a;
            a.kind = Kind::GamepadAxis;
            // The raw range is -32768 to 32767, so the lowest value would come out just below -1
            // without the clamp.
            const float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: a.axis = GamepadAxis::LeftX, a.value = v; break;
                // SDL's stick y is positive downward; the sign change makes up positive, as in the
                // script's pad lines.
                case SDL_CONTROLLER_AXIS_LEFTY: a.axis = GamepadAxis::LeftY, a.value = -v; break;
                case SDL_CONTROLLER_AXIS_RIGHTX: a.axis = GamepadAxis::RightX, a.value = v; break;
                case SDL_CONTROLLER_AXIS_RIGHTY: a.axis = GamepadAxis::RightY, a.value = -v; break;
                // Other axes, such as the triggers, leave here before an event is pushed.
                default: return;
            }
            out.push_back(a);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const KeyCode key = KeyFromPadButton(e.cbutton.button);
            if (key != KeyCode::None)
                out.push_back(InputEvent::Key(e.type == SDL_CONTROLLERBUTTONDOWN ? Kind::KeyDown : Kind::KeyUp, key));
            break;
        }
        default: break;
    }
}

// SDL's touch and finger ids together identify a finger. A known pair keeps its id; a new one
// takes the lowest id not in use, so with 0 and 2 held the next finger gets 1.
int SdlInputSource::FingerIdFor(std::int64_t touchId, std::int64_t fingerId, bool allocate) {
    for (const Finger& f : fingers_)
        if (f.touchId == touchId && f.fingerId == fingerId) return f.id;
    if (!allocate) return -1;
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back(Finger{touchId, fingerId, id});
    return id;
}

void SdlInputSource::ReleaseFinger(std::int64_t touchId, std::int64_t fingerId) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.touchId == touchId && f.fingerId == fingerId; });
}

}  // namespace pf

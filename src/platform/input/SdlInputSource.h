#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/InputSource.h"

struct SDL_Window;
union SDL_Event;

namespace pf {

// The input of a real window: SDL's keyboard, mouse, multi-touch and gamepad events, turned into
// input events in pixels from the bottom-left corner of the window's drawable area. The window's
// close button becomes a quit event. Finger ids are small numbers (the lowest free one when a
// finger goes down). Gamepads: the sticks drive the axes; A is Space, X is E, the left shoulder
// is Left Shift, Back is Tab, Start is Escape, the d-pad gives the arrow keys.
//
// The window is made by the renderer; this source only polls SDL's event queue (which needs
// SDL's video or events subsystem to be up). Others who need the raw events (window resizes)
// add a listener.
class SdlInputSource : public InputSource {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    explicit SdlInputSource(SDL_Window* window = nullptr);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void SetWindow(SDL_Window* window) { window_ = window; }
    int AddListener(Listener listener);
    void RemoveListener(int id);

    void Poll(const FrameInfo& frame, std::vector<InputEvent>& out) override;
    bool ScreenSize(int& width, int& height) const override;
    bool TouchDevicePresent() const override;
    void ApplyCursor(CursorLockMode lock, bool visible) override;

    // Turns one SDL event into input events (exposed for tests).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    struct Finger {
        std::int64_t touchId;
        std::int64_t fingerId;
        int id;
    };
    struct Scale {
        float width, height;  // drawable pixels
        float x, y;           // pixels per window point
    };

    Scale CurrentScale() const;
    int FingerIdFor(std::int64_t touchId, std::int64_t fingerId, bool allocate);
    void ReleaseFinger(std::int64_t touchId, std::int64_t fingerId);
    void TranslateGamepad(const SDL_Event& event, std::vector<InputEvent>& out);

    SDL_Window* window_;
    std::vector<Finger> fingers_;
    std::vector<void*> gamepads_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
    bool gamepadSubsystem_ = false;
};

}  // namespace pf

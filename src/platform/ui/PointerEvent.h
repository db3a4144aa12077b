#pragma once
#include "platform/math/Vec.h"
#include "platform/object/Ref.h"

namespace pf {

class Camera;
class SceneObject;

// A pointer's press, drag or lift, as the UI event system hands it to the element under the
// pointer. In touch mode each finger is a pointer (its id is the finger id); in desktop mode
// the left mouse button is pointer -1. Positions are screen pixels from the bottom-left corner.
struct PointerEvent {
    int pointerId = -1;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};          // movement since the pointer's last event
    Vec2 pressPosition{0.0f};  // where the press was
    // The camera of the press: screen canvases draw over every camera, so it is nullptr there.
    const Camera* pressEventCamera = nullptr;
    Ref<SceneObject> pointerPress;  // the element that got the press
    Ref<SceneObject> pointerOver;   // the top-most element under the pointer (presses and lifts)
};

// Implemented by components that want a pointer's events. The element found under the press
// (or its nearest parent that handles the event) gets the press; the element that got the press
// keeps getting that pointer's drags and its lift, wherever the pointer goes. A click is a lift
// over the element that got the press.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

}  // namespace pf

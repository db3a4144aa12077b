#pragma once
#include <functional>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace pf {

class Graphic;
class SceneObject;

// One UI element hit by a ray cast at a screen point.
struct UiRaycastResult {
    Ref<SceneObject> object;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  // of its canvas
    int depth = 0;         // its place in its canvas's drawing order
};

// Routes pointers to the UI once a frame: in touch mode every finger, in desktop mode the left
// mouse button (pointer -1). A press goes to the top-most ray-cast target under the pointer (or
// the nearest parent that handles presses); drags and the lift of that pointer go to the element
// that got the press; a lift over it is a click. In desktop mode a left press that is not over
// the UI also picks the object under the cursor in the world (through the world picker that the
// app sets, a physics ray cast from the camera) and calls OnMouseDown on its components.
class EventSystem {
public:
    using WorldPicker = std::function<SceneObject*(Vec2 screenPoint)>;

    // Every ray-cast target under the point, the top-most first.
    std::vector<UiRaycastResult> RaycastAll(Vec2 screenPoint) const;
    bool IsPointerOverUi(Vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

    void SetWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }
    // The element that holds the pointer's press, or nullptr.
    SceneObject* PressTarget(int pointerId) const;

    // One frame of pointer events, from the input service's state.
    void Dispatch();
    // Forgets every press without sending lifts (the scene is going away).
    void Reset() { pointers_.clear(); }

    // The event system of the running UI service, or nullptr.
    static EventSystem* Current();

private:
    struct Pointer {
        int id;
        Vec2 pressPosition;
        Vec2 last;
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
    };

    void Press(int id, Vec2 position);
    void Drag(int id, Vec2 position, Vec2 delta);
    void Lift(int id, Vec2 position, bool click);
    void DispatchTouches();
    void DispatchMouse();
    void PickWorld();
    Pointer* Find(int id);
    PointerEvent MakeEvent(const Pointer& p, Vec2 position, Vec2 delta, bool findOver) const;

    std::vector<Pointer> pointers_;
    WorldPicker worldPicker_;
};

}  // namespace pf

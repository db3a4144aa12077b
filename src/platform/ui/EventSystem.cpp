/*
 * Turns the input service's state into pointer events for UI handlers. Dispatch picks touch or
 * mouse and translates the frame into Press, Drag and Lift, which share the list of held pointers.
 * Press casts a ray and stores the objects that will get the later drag and up events, so those go
 * there wherever the pointer has moved since. Lift removes the pointer and decides whether the
 * gesture was a click. Handlers run in the middle of this and may change the list, so the code
 * copies what it needs before it calls them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace pf {
namespace {

constexpr int kMousePointer = -1;

// The object itself or its nearest parent with an active handler of that kind.
template <class H>
SceneObject* HandlerObject(SceneObject* start) {
    // Parents are tried after the object itself, so a press on a button's label reaches the
    // button. A disabled handler is passed over and the search goes on upwards.
    for (SceneObject* o = start; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

// Sends to every active handler on the object; one handler may switch another off on the way.
template <class H, class Fn>
void Send(SceneObject* o, Fn fn) {
    if (!o || !o->isAlive() || !o->activeInHierarchy()) return;
    // Gathered before the first call, so a handler that adds a component does not disturb the loop
    // over the object's components.
    std::vector<Component*> targets;
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets)
        if (c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

}  // namespace

EventSystem* EventSystem::Current() {
    UiSystem* ui = UiSystem::CurrentOrNull();
    return ui ? &ui->events() : nullptr;
}

std::vector<UiRaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<UiRaycastResult> out;
    const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    std::vector<UiTreeEntry> entries;
    // Canvases come lowest sortingOrder first and entries in drawing order, so both are walked
    // backwards to put the top-most hit first. Callers rely on that and take hits.front().
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        entries.clear();
        CollectGraphics(**it, entries);
        for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
            const UiTreeEntry& e = entries[static_cast<std::size_t>(i)];
            if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
            const UiRect* r = e.graphic->rectTransform();
            if (r && UiRect::RectangleContainsScreenPoint(*r, screenPoint))
                out.push_back(UiRaycastResult{Ref<SceneObject>(&e.graphic->object()), e.graphic, (*it)->sortingOrder, i});
        }
    }
    return out;
}

SceneObject* EventSystem::PressTarget(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.press.get();
    return nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Casts a ray for pointerOver only with findOver. Press has already found its target and fills the
// field itself, and Drag leaves it unset, which spares a ray cast per move.
PointerEvent EventSystem::MakeEvent(const Pointer& p, Vec2 position, Vec2 delta, bool findOver) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.pointerPress = p.press;
    if (findOver) {
        const auto hits = RaycastAll(position);
        if (!hits.empty()) e.pointerOver = hits.front().object;
    }
    return e;
}

void EventSystem::Dispatch() {
    if (!Input::CurrentOrNull()) return;
    if (Input::isTouchMode()) DispatchTouches();
    else DispatchMouse();
}

void EventSystem::DispatchTouches() {
    const std::vector<Touch> touches = Input::touches();
    // Loops over a copy because Lift erases from pointers_. A vanished finger is lifted at its
    // last known position and never counts as a click.
    for (const Pointer& p : std::vector<Pointer>(pointers_)) {  // presses whose finger is gone
        const bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.id; });
        if (!present) Lift(p.id, p.last, false);
    }
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began: Press(t.fingerId, t.position); break;
            case TouchPhase::Moved: Drag(t.fingerId, t.position, t.deltaPosition); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: Lift(t.fingerId, t.position, true); break;
            case TouchPhase::Canceled: Lift(t.fingerId, t.position, false); break;
        }
    }
}

void EventSystem::DispatchMouse() {
    for (const Pointer& p : std::vector<Pointer>(pointers_))  // fingers from touch mode
        if (p.id != kMousePointer) Lift(p.id, p.last, false);
    const Vec2 position = Input::mousePosition();
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        // A press still held from before gets its up event, without a click, before the new one
        // starts.
        if (Find(kMousePointer)) Lift(kMousePointer, position, false);
        Press(kMousePointer, position);
        // Runs after the UI press has been delivered, so the test for UI under the cursor sees the
        // UI as the press handlers left it.
        PickWorld();
    } else if (Input::GetMouseButton(MouseButton::Left) && Input::mouseDelta() != Vec2(0.0f)) {
        Drag(kMousePointer, position, Input::mouseDelta());
    }
    // Tested apart from the button-down branch, so a press and release within one frame gives both
    // Press and Lift. If the button is neither held nor released this frame but a press is still
    // recorded, the press ends without a click.
    if (Input::GetMouseButtonUp(MouseButton::Left)) Lift(kMousePointer, position, true);
    else if (!Input::GetMouseButton(MouseButton::Left) && Find(kMousePointer)) Lift(kMousePointer, position, false);
}

void EventSystem::Press(int id, Vec2 position) {
    if (Find(id)) Lift(id, position, false);
    const auto hits = RaycastAll(position);
    SceneObject* over = hits.empty() ? nullptr : hits.front().object.get();
    SceneObject* down = HandlerObject<PointerDownHandler>(over);
    Pointer p{id, position, position, nullptr, nullptr};
    // An object that handles clicks but not presses still holds the press; without this fallback
    // Lift would have nothing to compare and would send no click.
    p.press = down ? down : HandlerObject<PointerClickHandler>(over);
    // Looked up separately from the press, so a button may hold the press while a parent that
    // handles drags receives the movement.
    p.drag = HandlerObject<DragHandler>(over);
    // Recorded before the handlers run, so PressTarget already answers for this pointer inside
    // OnPointerDown.
    pointers_.push_back(p);
    PointerEvent e = MakeEvent(p, position, Vec2(0.0f), false);
    e.pointerOver = Ref<SceneObject>(over);
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Drag(int id, Vec2 position, Vec2 delta) {
    Pointer* p = Find(id);
    if (!p) return;
    p->last = position;
    if (!p->drag) return;
    // A handler may add or remove pointers, which would leave p dangling, so the event and the
    // target come from a copy.
    const Pointer copy = *p;
    const PointerEvent e = MakeEvent(copy, position, delta, false);
    Send<DragHandler>(copy.drag.get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Lift(int id, Vec2 position, bool click) {
    Pointer* found = Find(id);
    if (!found) return;
    const Pointer p = *found;
    // Erased before any handler runs, so a handler that asks for PressTarget no longer finds this
    // press.
    std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });
    const PointerEvent e = MakeEvent(p, position, position - p.last, true);
    Send<PointerUpHandler>(p.press.get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    if (!click || !p.press) return;
    // A click needs the nearest click handler under the lift point to be the object that holds the
    // press. Pressing a button's icon and lifting over its label still clicks, since both lead up
    // to the button; lifting outside it gives only the up event.
    if (HandlerObject<PointerClickHandler>(e.pointerOver.get()) == p.press.get())
        Send<PointerClickHandler>(p.press.get(), [&](PointerClickHandler& h) { h.OnPointerClick(e); });
}

void EventSystem::PickWorld() {
    if (!worldPicker_ || !Input::isDesktopMode()) return;
    const Vec2 position = Input::mousePosition();
    if (IsPointerOverUi(position)) return;  // a press on the HUD stays on the HUD
    SceneObject* hit = worldPicker_(position);
    if (!hit || !hit->isAlive() || !hit->activeInHierarchy()) return;
    // Held as Refs because an OnMouseDown may destroy a sibling component; each Ref is tested
    // again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : hit->components()) targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets)
        if (c && c->isActiveAndEnabled()) c->OnMouseDown();
}

}  // namespace pf

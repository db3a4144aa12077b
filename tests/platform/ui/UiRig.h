/*
 * Shared helpers for the UI tests: a rig that drives a headless runtime through scripted input,
 * and two probe components that write down what reaches them. Tests create elements on the rig's
 * canvas and push events; the frame that follows delivers them to handlers and bound actions. The
 * probes turn each call into a string, so that order, count and arguments can be compared in one
 * go.
 */
#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiAction.h"
#include "platform/ui/UiSystem.h"

namespace pf::test {

// A headless runtime with scripted input, the UI service and one screen canvas at scale 1.
struct UiRig {
    explicit UiRig(InputModeChoice mode = InputModeChoice::Touch, int width = 1280, int height = 720) {
        auto src = std::make_unique<ScriptedInputSource>(width, height);
        // The raw pointer is taken before the move, which leaves src empty. Input owns the source
        // from then on, so the pointer is good as long as rt lives.
        source = src.get();
        rt.AddSubsystem(std::make_unique<Input>(std::move(src), InputOptions{mode, false}));
        ui = &rt.AddSubsystem(std::make_unique<UiSystem>());
        canvasObject = &rt.world().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
        // One frame runs here so that tests start with a canvas that has already been through a
        // pass.
        Frame();
    }

    // An element with an image (a ray-cast target) unless `image` is false.
    UiRect& Element(const std::string& name, SceneObject* parent, Vec2 anchoredPosition, Vec2 size,
                    Vec2 anchorMin = Vec2(0.5f), Vec2 anchorMax = Vec2(0.5f), Vec2 pivot = Vec2(0.5f),
                    bool image = true) {
        // A null parent means the canvas itself, not the root of the world.
        SceneObject& o = rt.world().CreateObject(name, parent ? parent : canvasObject);
        UiRect& r = o.AddComponent<UiRect>();
        r.SetAnchorMin(anchorMin);
        r.SetAnchorMax(anchorMax);
        r.SetPivot(pivot);
        r.SetSizeDelta(size);
        // The position is the offset of the pivot from the anchors, so it belongs with the anchors
        // and pivot set above.
        r.SetAnchoredPosition(anchoredPosition);
        if (image) o.AddComponent<Image>();
        return r;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) rt.Frame(1.0 / 60.0);
    }
    // Runs one frame with these events.
    void Send(const std::vector<InputEvent>& events) {
        // Events keep their order and arrive within the same frame.
        for (const InputEvent& e : events) source->Push(e);
        Frame();
    }
    // Each call runs its own frame, so a begin and an end sent this way are never in the same one.
    void Touch(InputEvent::Kind kind, int finger, Vec2 at) { Send({InputEvent::Finger(kind, finger, at)}); }

    // Owns the objects the pointers below refer to; none of them may be used after the rig is
    // gone.
    Runtime rt;
    ScriptedInputSource* source = nullptr;
    UiSystem* ui = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Writes every pointer event it gets: "down 0 (100,200)", "drag 0 +(5,0)", "up 0", "click 0".
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public DragHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
public:
    // Belongs to the test and must outlive the probe's events. While it is null, events are
    // dropped silently.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(const PointerEvent& e) override {
        Note("down", e, "(" + Num(e.position.x) + "," + Num(e.position.y) + ")");
    }
    void OnDrag(const PointerEvent& e) override { Note("drag", e, "+(" + Num(e.delta.x) + "," + Num(e.delta.y) + ")"); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e, ""); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e, ""); }

private:
    // A stream prints 100 as "100", where std::to_string would give "100.000000".
    static std::string Num(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    // The object's name comes first, so several probes can share a journal: an object named pad
    // writes "pad down 0 (100,200)". An empty extra leaves no trailing space.
    void Note(const std::string& what, const PointerEvent& e, const std::string& extra) {
        if (journal)
            journal->push_back(name() + " " + what + " " + std::to_string(e.pointerId) + (extra.empty() ? "" : " " + extra));
    }
};

// A game component with actions that scene data binds buttons and sliders to.
class MenuProbe : public Component {
public:
    std::vector<std::string> calls;
    void StartGame() { calls.push_back("StartGame"); }
    void GotoPagesLevel(int index) { calls.push_back("GotoPagesLevel " + std::to_string(index)); }
    // std::to_string writes six decimals, so 0.5 is noted as "Brightness 0.500000".
    void UpdateValue_Brightness(float v) { calls.push_back("Brightness " + std::to_string(v)); }
    void SetName(const std::string& s) { calls.push_back("SetName " + s); }

    // Ties the names used in bindings to the methods. The four cover the argument kinds: none,
    // whole number, float and string.
    static void DescribeActions(ActionTable<MenuProbe>& t) {
        t.Action("StartGame", &MenuProbe::StartGame);
        t.Action("GotoPagesLevel", &MenuProbe::GotoPagesLevel);
        t.Action("UpdateValue_Brightness", &MenuProbe::UpdateValue_Brightness);
        t.Action("SetName", &MenuProbe::SetName);
    }
};

}  // namespace pf::test

// What the UI costs a frame with a HUD of 30 elements (15 images, 15 texts): headless frames
// (layout and pointer routing, a finger dragging on the joystick pad) and building the draw list
// that a window paints. The headless simulation has to run far faster than real time, so the
// per-frame figure is the one to watch.
#include <benchmark/benchmark.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace pf {
namespace {

class Pad : public Component, public PointerDownHandler, public DragHandler {
public:
    Vec2 last{0.0f};
    void OnPointerDown(const PointerEvent& e) override { last = e.position; }
    void OnDrag(const PointerEvent& e) override { last = e.position; }
};

struct Hud {
    Hud() {
        auto src = std::make_unique<ScriptedInputSource>(1280, 720);
        source = src.get();
        rt.AddSubsystem(std::make_unique<Input>(std::move(src), InputOptions{InputModeChoice::Touch, false}));
        ui = &rt.AddSubsystem(std::make_unique<UiSystem>());
        SceneObject& canvas = rt.world().CreateObject("Hud");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 15; ++i) {
            SceneObject& icon = rt.world().CreateObject("icon", &canvas);
            UiRect& r = icon.AddComponent<UiRect>();
            r.SetAnchorMin(Vec2(0.05f * static_cast<float>(i), 0.8f));
            r.SetAnchorMax(r.anchorMin());
            r.SetSizeDelta(Vec2(60, 60));
            icon.AddComponent<Image>();
            if (i == 0) icon.AddComponent<Pad>();
            SceneObject& label = rt.world().CreateObject("label", &icon);
            label.AddComponent<UiRect>().SetSizeDelta(Vec2(120, 30));
            Text& t = label.AddComponent<Text>();
            t.SetText("SANITY " + std::to_string(100 - i) + "%");
            t.SetFontSize(18);
        }
        rt.Frame(0.0);
    }
    Runtime rt;
    ScriptedInputSource* source = nullptr;
    UiSystem* ui = nullptr;
};

void BM_HeadlessFrameWithHud(benchmark::State& state) {
    Hud hud;
    const bool dragging = state.range(0) != 0;
    if (dragging) hud.source->Push(InputEvent::Finger(InputEvent::Kind::TouchBegin, 0, Vec2(10, 600)));
    hud.rt.Frame(1.0 / 60.0);
    float x = 10.0f;
    for (auto _ : state) {
        if (dragging) hud.source->Push(InputEvent::Finger(InputEvent::Kind::TouchMove, 0, Vec2(x += 0.5f, 600)));
        hud.rt.Frame(1.0 / 60.0);
    }
    state.SetLabel(dragging ? "a finger dragging on the pad" : "no input");
}
BENCHMARK(BM_HeadlessFrameWithHud)->Arg(0)->Arg(1);

void BM_BuildDrawList(benchmark::State& state) {
    Hud hud;
    UiDrawList list;
    for (auto _ : state) {
        hud.ui->BuildDrawList(list);
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["quads"] = static_cast<double>(list.quads().size());
}
BENCHMARK(BM_BuildDrawList);

}  // namespace
}  // namespace pf

BENCHMARK_MAIN();

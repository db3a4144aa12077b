#pragma once
#include <memory>
#include <vector>

#include "platform/object/Subsystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTree.h"

namespace pf {

class OverlayPainter;
class RenderSystem;

// The UI service: keeps the canvases' layout in step with the screen at the start of every
// frame, routes pointer events to the UI (and desktop mouse presses to objects) in the UI phase
// of the frame, and paints the canvases over the cameras' picture through the render system's
// overlay hook (it hooks itself to the running render system). Creating it registers the UI
// component types and the font and sprite loaders. Headless (no render system, or a headless
// one) it keeps the layout and the model only; BuildDrawList still shows what would be drawn.
class UiSystem : public Subsystem {
public:
    static constexpr int kOverlayOrder = 100;

    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void BeginFrame() override;
    void DispatchUi() override;
    void SceneUnloading() override { events_.Reset(); }

    EventSystem& events() { return events_; }

    // Builds the draw list of every active canvas, lowest sortingOrder first.
    void BuildDrawList(UiDrawList& out);
    // Builds this frame's draw list and paints it.
    void Paint(OverlayPainter& painter);
    const UiDrawList& lastDrawList() const { return drawList_; }
    void AttachTo(RenderSystem& render);

    // The screen in pixels: the input service's (pointer positions are in it) when it runs,
    // else the renderer's screen.
    static Vec2 ScreenSize();
    static UiSystem* CurrentOrNull();

private:
    EventSystem events_;
    UiDrawList drawList_;
    std::vector<UiTreeEntry> scratch_;
    Vec2 laidOutFor_{0.0f};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the overlay hook checks it
    bool attached_ = false;
    UiSystem* previous_ = nullptr;
};

}  // namespace pf

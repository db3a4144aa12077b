#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UiAssets.h"

namespace pf {
namespace {
UiSystem* gCurrent = nullptr;
}  // namespace

UiSystem::UiSystem() {
    RegisterUiComponents();
    if (Runtime* rt = Runtime::CurrentOrNull()) RegisterUiAssetLoaders(rt->assets());
    previous_ = gCurrent;
    gCurrent = this;
}

UiSystem::~UiSystem() {
    *alive_ = false;  // the render system may outlive us or go first: the hook just stops
    if (gCurrent == this) gCurrent = previous_;
}

void UiSystem::AttachTo(RenderSystem& render) {
    if (attached_) return;
    attached_ = true;
    std::shared_ptr<bool> alive = alive_;
    // Headless, nothing would show: the draw list is built only when a test asks for it.
    if (render.headless()) return;
    render.AddOverlay(
        [this, alive](OverlayPainter& painter) {
            if (*alive) Paint(painter);
        },
        kOverlayOrder);
}

UiSystem* UiSystem::CurrentOrNull() { return gCurrent; }

Vec2 UiSystem::ScreenSize() {
    if (Input::CurrentOrNull())
        return Vec2(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight()));
    return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void UiSystem::BeginFrame() {
    if (!attached_)
        if (RenderSystem* render = RenderSystem::Current()) AttachTo(*render);
    // Every element's transform follows the layout after a change of screen size; otherwise
    // only the canvases are placed again (one may sit in a moving rig). Setters keep their own
    // element up to date, and ray casts, drawing and every UiRect query bring what they read
    // up to date first.
    const Vec2 screen = ScreenSize();
    const bool resized = screen != laidOutFor_;
    laidOutFor_ = screen;
    for (Canvas* c : Canvas::ActiveRootCanvases()) {
        if (!resized) {
            c->ApplyToTransform();
            continue;
        }
        scratch_.clear();
        CollectGraphics(*c, scratch_);
    }
}

void UiSystem::DispatchUi() { events_.Dispatch(); }

void UiSystem::BuildDrawList(UiDrawList& out) {
    out.Clear(ScreenSize());
    for (Canvas* c : Canvas::ActiveRootCanvases()) {
        scratch_.clear();
        CollectGraphics(*c, scratch_);
        const UiDrawContext base{1.0f, c->scaleFactor()};
        for (const UiTreeEntry& e : scratch_) {
            UiDrawContext ctx = base;
            ctx.alpha = e.alpha;
            e.graphic->Populate(out, ctx);
        }
    }
}

void UiSystem::Paint(OverlayPainter& painter) {
    BuildDrawList(drawList_);
    drawList_.Paint(painter);
}

}  // namespace pf

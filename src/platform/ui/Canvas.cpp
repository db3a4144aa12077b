/*
 * Scales and places root canvases to fit the screen, and lists the ones to use in sorting order.
 * Enabling a canvas adds it to a shared list and places it at once; disabling takes it out.
 * ActiveRootCanvases filters that list by world and state. Canvases nested under another canvas
 * are left where they are.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace pf {
namespace {
// Enabled canvases in the order they were enabled.
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
}  // namespace

void Canvas::DescribeFields(FieldTable<Canvas>& t) {
    t.Field("scaleMode", &Canvas::scaleMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("scaleFactor", &Canvas::constantScaleFactor);
    t.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnCreate() {
    // A UiRect already on the object is reused; either way it gets a reference back to this
    // canvas.
    UiRect* rect = GetComponent<UiRect>();
    if (!rect) rect = &object().AddComponent<UiRect>();
    rect->driver_ = Ref<Canvas>(this);
}

void Canvas::OnEnable() {
    Enabled().emplace_back(this);
    ApplyToTransform();
}

void Canvas::OnDisable() {
    // Also sweeps out references whose canvas no longer exists.
    std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return c.get() == this || !c; });
}

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    const Vec2 screen = UiSystem::ScreenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (scaleMode == CanvasScaleMode::ScaleWithShortSide) {
        const float shortSide = std::min(screen.x, screen.y);
        // Compares short side with short side, so turning the screen does not change the scale:
        // 1080 x 1920 against 720 x 1280 gives 1.5 either way round.
        return shortSide > 0.0f ? shortSide / std::min(referenceResolution.x, referenceResolution.y) : 1.0f;
    }
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms makes doubling and halving cancel out: with width ratio 2, height
    // ratio 0.5 and match 0.5, the logs 1 and -1 meet at 0 and the scale is 1, where a plain
    // average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::size() const { return UiSystem::ScreenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = object().parent();
    // Without a parent the answer is worked out each time, which costs nothing as the loop has
    // nothing to walk, and a null rootCheckedFor_ is never taken for a stored answer.
    if (parent != rootCheckedFor_ || !parent) {
        rootCheckedFor_ = parent;
        root_ = true;
        for (const SceneObject* o = parent; o; o = o->parent())
            if (o->GetComponent<Canvas>()) root_ = false;
    }
    return root_;
}

void Canvas::ApplyToTransform() const {
    if (!isRootCanvas()) return;
    // The canvas may sit in a moving tree (the player rig): it is placed in world space.
    const Vec2 screen = UiSystem::ScreenSize();
    const float s = scaleFactor();
    Transform& t = transform();
    t.SetPositionAndRotation(Vec3(screen.x * 0.5f, screen.y * 0.5f, 0.0f), kQuatIdentity);
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : kVec3One;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(parentScale[i]) < 1e-6f) parentScale[i] = 1.0f;
    // Dividing by the parent's scale cancels it: for a scale of 1.5 under a parent scaled by 2,
    // the local scale is 0.75.
    t.SetLocalScale(Vec3(s) / parentScale);
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
    std::vector<Canvas*> out;
    World* world = &World::Current();
    for (const Ref<Canvas>& ref : Enabled()) {
        Canvas* c = ref.get();
        if (c && &c->world() == world && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    // The stable sort keeps canvases with equal sortingOrder in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace pf

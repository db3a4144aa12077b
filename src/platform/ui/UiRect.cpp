/*
 * Computes a UI element's rectangle from its parent's and keeps the element's transform in step
 * with it. Sizes are worked out on demand by walking up through the parents, while positions are
 * written to the transforms by SyncTransform. Before writing, it compares the transform with the
 * values it last wrote, so a move made from outside becomes part of the offset instead of being
 * lost. World and screen queries run SyncChain first, because they depend on the transforms of all
 * the rectangles above.
 */
#include "platform/ui/UiRect.h"

#include <cmath>
#include <vector>

#include "platform/object/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace pf {

void UiRect::DescribeFields(FieldTable<UiRect>& t) {
    t.Field("anchorMin", &UiRect::anchorMin_);
    t.Field("anchorMax", &UiRect::anchorMax_);
    t.Field("pivot", &UiRect::pivot_);
    t.Field("anchoredPosition", &UiRect::anchoredPosition_);
    t.Field("sizeDelta", &UiRect::sizeDelta_);
}

UiRect* UiRect::parentRect() const {
    const SceneObject* p = object().parent();
    if (!p) return nullptr;
    // An empty reference also triggers the lookup, so a UiRect added to the same parent later is
    // still found.
    if (p != parentSeen_ || !parentRect_) {
        parentSeen_ = p;
        parentRect_ = Ref<UiRect>(p->GetComponent<UiRect>());
    }
    return parentRect_.get();
}

const Canvas* UiRect::ScreenDriver() const {
    const Canvas* c = driver_.get();
    return c && c->isRootCanvas() ? c : nullptr;
}

Canvas* UiRect::canvas() const {
    Canvas* found = nullptr;
    // The walk goes on to the top and overwrites earlier finds, so the outermost canvas wins.
    for (SceneObject* o = &object(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

Rect UiRect::ParentRect() const {
    if (UiRect* p = parentRect()) return p->rect();
    return Rect{};
}

Rect UiRect::rect() const {
    if (const Canvas* c = ScreenDriver()) {
        const Vec2 size = c->size();
        // The canvas rectangle is centred on its origin: 800 by 600 gives x -400, y -300.
        return Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    const Rect parent = ParentRect();
    // With anchors 0 to 1 in a parent 400 wide and a sizeDelta of -20, the width is 380; a pivot
    // of 0.5 then puts the left edge at -190.
    const Vec2 size = (anchorMax_ - anchorMin_) * parent.size() + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 UiRect::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vec2 low = parent.min() + anchorMin_ * parent.size();
    const Vec2 high = parent.min() + anchorMax_ * parent.size();
    return low + (high - low) * pivot_;
}

// Someone moved the transform since the layout last wrote it: the move becomes the new offset.
void UiRect::AdoptTransformMove() const {
    const Vec3 local = transform().localPosition();
    // Before the first sync there is nothing to compare with, so the offset from the fields
    // stands. Afterwards, if reference 50 and offset 10 wrote 60 and the transform now reads 75,
    // the offset becomes 25.
    if (synced_ && (local.x != lastLocal_.x || local.y != lastLocal_.y))
        anchoredPosition_ = Vec2(local.x, local.y) - lastReference_;
}

void UiRect::SyncTransform() const {
    if (const Canvas* c = ScreenDriver()) {
        c->ApplyToTransform();
        return;
    }
    AdoptTransformMove();
    const Vec2 reference = AnchorReference();
    // Only x and y belong to the layout; z is read back and kept.
    Vec3 local = transform().localPosition();
    local.x = reference.x + anchoredPosition_.x;
    local.y = reference.y + anchoredPosition_.y;
    transform().SetLocalPosition(local);
    lastLocal_ = Vec2(local.x, local.y);
    lastReference_ = reference;
    synced_ = true;
}

void UiRect::SyncChain() const {
    std::vector<const UiRect*> chain;
    for (const UiRect* r = this; r; r = r->parentRect()) chain.push_back(r);
    // The chain is gathered from the element upwards and synced in reverse, so each parent is
    // placed before its children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncTransform();
}

Vec2 UiRect::anchoredPosition() const {
    AdoptTransformMove();
    return anchoredPosition_;
}

void UiRect::SetAnchorMin(Vec2 v) {
    AdoptTransformMove();
    anchorMin_ = v;
    // Only this element's transform is rewritten; descendants that depend on its rectangle follow
    // when they are synced themselves.
    SyncTransform();
}

void UiRect::SetAnchorMax(Vec2 v) {
    AdoptTransformMove();
    anchorMax_ = v;
    SyncTransform();
}

void UiRect::SetPivot(Vec2 v) {
    AdoptTransformMove();
    pivot_ = v;
    SyncTransform();
}

void UiRect::SetAnchoredPosition(Vec2 v) {
    AdoptTransformMove();
    anchoredPosition_ = v;
    SyncTransform();
}

void UiRect::SetSizeDelta(Vec2 v) {
    AdoptTransformMove();
    sizeDelta_ = v;
    SyncTransform();
}

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // In a parent 400 wide, anchors 0.25 to 0.75 span 200, so a wanted width of 250 needs a
    // sizeDelta of 50. The other axis keeps its value.
    const float span = (anchorMax_[i] - anchorMin_[i]) * ParentRect().size()[i];
    Vec2 delta = sizeDelta_;
    delta[i] = size - span;
    SetSizeDelta(delta);
}

void UiRect::GetLocalCorners(std::array<Vec3, 4>& corners) const {
    const Rect r = rect();
    corners = {Vec3(r.x, r.y, 0.0f), Vec3(r.x, r.y + r.height, 0.0f), Vec3(r.x + r.width, r.y + r.height, 0.0f),
               Vec3(r.x + r.width, r.y, 0.0f)};
}

void UiRect::GetWorldCorners(std::array<Vec3, 4>& corners) const {
    SyncChain();
    GetLocalCorners(corners);
    for (Vec3& c : corners) c = transform().TransformPoint(c);
}

bool UiRect::ScreenPointToLocalPointInRectangle(const UiRect& rect, Vec2 screenPoint, const Camera*,
                                                Vec2& localPoint) {
    rect.SyncChain();
    const Transform& t = rect.transform();
    const Vec3 normal = t.forward();
    const Vec3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const Vec3 direction(0.0f, 0.0f, 1.0f);
    const float facing = glm::dot(direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and dividing by this value would
    // blow up; localPoint is left untouched.
    if (std::fabs(facing) < 1e-6f) return false;
    const float along = glm::dot(t.position() - origin, normal) / facing;
    const Vec3 local = t.InverseTransformPoint(origin + direction * along);
    localPoint = Vec2(local.x, local.y);
    return true;
}

bool UiRect::RectangleContainsScreenPoint(const UiRect& rect, Vec2 screenPoint, const Camera* camera) {
    Vec2 local;
    // The conversion has to come first: it syncs the transforms and fills the point that Contains
    // tests.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace pf

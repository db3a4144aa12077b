#pragma once
#include <array>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/ui/Rect.h"

namespace pf {

class Camera;
class Canvas;

// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the parent
// rectangle), the pivot (a fraction of its own rectangle), the pivot's offset from the anchors
// and the size beyond the anchors' span:
//
//   anchor corners   = parent.min + anchorMin / anchorMax * parent.size
//   size             = (anchorMax - anchorMin) * parent.size + sizeDelta
//   local position   = lerp(anchor corners, pivot) + anchoredPosition   (the object's transform)
//   rect()           = (-pivot * size, size), around the object's origin
//
// The element's transform follows the layout; moving the transform (SetPosition) moves the
// element, keeping its anchors. On a screen canvas world positions are screen pixels from the
// bottom-left corner. Changing anchors, pivot or size keeps anchoredPosition, so the element
// moves on screen accordingly.
class UiRect : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    static void DescribeFields(FieldTable<UiRect>& t);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets sizeDelta so that the rectangle has this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the element's own space, around its pivot.
    Rect rect() const;
    // The corners in world space (screen pixels on a screen canvas): bottom-left, top-left,
    // top-right, bottom-right.
    void GetWorldCorners(std::array<Vec3, 4>& corners) const;
    void GetLocalCorners(std::array<Vec3, 4>& corners) const;

    // A screen point (pixels from the bottom-left) in the element's own space. The camera is
    // the one of the press; screen canvases draw over every camera and ignore it. False when
    // the point's ray runs along the element's plane.
    static bool ScreenPointToLocalPointInRectangle(const UiRect& rect, Vec2 screenPoint, const Camera* camera,
                                                   Vec2& localPoint);
    static bool RectangleContainsScreenPoint(const UiRect& rect, Vec2 screenPoint, const Camera* camera = nullptr);

    UiRect* parentRect() const;
    // The screen canvas the element is drawn on (the top-most canvas above it), or nullptr.
    Canvas* canvas() const;

    // Writes the layout into the transform, after taking over a move made on the transform.
    void SyncTransform() const;
    // The same for every element from the canvas down to this one.
    void SyncChain() const;

protected:
    void OnEnable() override { SyncChain(); }

private:
    friend class Canvas;

    Rect ParentRect() const;
    // The root canvas on this object that drives this rectangle over the screen, if any.
    const Canvas* ScreenDriver() const;
    Vec2 AnchorReference() const;
    void AdoptTransformMove() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    mutable Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    mutable Vec2 lastLocal_{0.0f};
    mutable Vec2 lastReference_{0.0f};
    mutable bool synced_ = false;
    Ref<Canvas> driver_;  // set by a canvas on the same object
    // The parent's rectangle, looked up again when the parent changes or it goes away.
    mutable const SceneObject* parentSeen_ = nullptr;
    mutable Ref<UiRect> parentRect_;
};

}  // namespace pf

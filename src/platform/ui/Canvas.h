#pragma once
#include <array>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace pf {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ScaleWithShortSide };
inline auto EnumEntries(CanvasScaleMode) {
    return std::array<EnumEntry<CanvasScaleMode>, 3>{{
        {"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
        {"ScaleWithShortSide", CanvasScaleMode::ScaleWithShortSide},
    }};
}

// A screen canvas: the root of a UI tree drawn over the cameras' picture. Its rectangle covers
// the screen; its units are screen pixels divided by the scale factor. With ScaleWithScreenSize
// the scale follows the screen against the reference resolution, matching its width (0), its
// height (1) or between (geometric blend). With ScaleWithShortSide the screen's short side always
// spans the reference's short side, whatever the aspect ratio or orientation: an element sized
// for the reference keeps its share of the short side (a thumb's share on a phone held either
// way), and only the long side grows or shrinks. Canvases draw in sortingOrder, higher on top.
// A canvas inside another canvas is an ordinary element of it.
class Canvas : public Component {
public:
    static void DescribeFields(FieldTable<Canvas>& t);

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;  // for ConstantPixelSize
    int sortingOrder = 0;

    float scaleFactor() const;
    Vec2 size() const;  // the rectangle's size in canvas units
    bool isRootCanvas() const;
    // Places the canvas object over the screen in world space: its centre at the screen's
    // centre, unrotated, scaled.
    void ApplyToTransform() const;

    // The active root canvases of the current world, lowest sortingOrder first.
    static std::vector<Canvas*> ActiveRootCanvases();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Whether a canvas is above this one, looked up again when the parent changes.
    mutable const SceneObject* rootCheckedFor_ = nullptr;
    mutable bool root_ = true;
};

}  // namespace pf

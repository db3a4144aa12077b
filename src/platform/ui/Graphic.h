#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/ui/Tween.h"

namespace pf {

class Canvas;
class UiDrawList;
class UiRect;

struct UiDrawContext {
    float alpha = 1.0f;        // the canvas groups' alpha
    float canvasScale = 1.0f;  // screen pixels per canvas unit
};

// Something drawn on a canvas: an image or a text. Its colour is the authored one; fades and
// button tints act on a separate renderer colour (CrossFadeAlpha, CrossFadeColor), and the two
// multiply when drawn. A graphic that is a ray-cast target blocks pointer presses and taps on
// the world behind it, even when transparent.
class Graphic : public Component {
public:
    static void DescribeFields(FieldTable<Graphic>& t);

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The renderer alpha, 0..1 (1 unless faded).
    float GetAlpha() const { return alpha_.value(); }
    void SetAlpha(float alpha) { alpha_.Set(alpha); }
    // Fades the renderer alpha to `alpha` over `duration` seconds of game time, or of real
    // time with ignoreTimeScale (then a time scale of 0 does not hold it).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Fades the renderer colour's red, green and blue (and alpha with useAlpha).
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    Color rendererColor() const;
    // What is drawn: colour x renderer colour x the groups' alpha.
    Color DrawnColor(float groupAlpha) const;

    UiRect* rectTransform() const;

    virtual void Populate(UiDrawList& list, const UiDrawContext& context) = 0;

protected:
    void OnCreate() override;

    Color color_{1.0f};
    bool raycastTarget_ = true;

private:
    Tween<float> alpha_{1.0f};
    Tween<Vec3> tint_{Vec3(1.0f)};
};

}  // namespace pf

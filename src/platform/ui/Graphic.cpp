/*
 * Keeps the authored colour apart from two tweens, one for the renderer's tint and one for its
 * alpha, and multiplies them when drawn. Fades therefore never overwrite color_.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace pf {

void Graphic::DescribeFields(FieldTable<Graphic>& t) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::OnCreate() {
    // Drawing and ray casts need a rectangle, so one is added unless the object already has it.
    if (!GetComponent<UiRect>()) object().AddComponent<UiRect>();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    alpha_.Start(alpha, duration, ignoreTimeScale);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // The tint carries no alpha; without useAlpha, target.a is ignored and a running alpha fade
    // continues.
    tint_.Start(Vec3(target), duration, ignoreTimeScale);
    if (useAlpha) alpha_.Start(target.a, duration, ignoreTimeScale);
}

Color Graphic::rendererColor() const { return Color(tint_.value(), alpha_.value()); }

Color Graphic::DrawnColor(float groupAlpha) const {
    Color c = color_ * rendererColor();
    c.a *= groupAlpha;
    return c;
}

UiRect* Graphic::rectTransform() const { return GetComponent<UiRect>(); }

}  // namespace pf

/*
 * Draws a sprite, or a plain coloured rectangle when there is none, as geometry in world space.
 * Populate takes the rectangle from DrawnRect, trims it and its texture coordinates together for a
 * partial linear fill, and adds one quad. A partial radial fill goes to PopulateRadial instead,
 * which builds a fan of triangles round the centre. Both map fractions of the drawn rectangle into
 * the sprite's part of its texture, so a partial fill reveals the picture without squeezing it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace pf {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void Image::DescribeFields(FieldTable<Image>& t) {
    t.Inherit<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("overrideSprite", &Image::overrideSprite_);
    t.Field("type", &Image::type_);
    t.Field("fillMethod", &Image::fillMethod_);
    t.Field("fillOrigin", &Image::fillOrigin_);
    t.Field("fillAmount", &Image::fillAmount_);
    t.Field("fillClockwise", &Image::fillClockwise_);
    t.Field("preserveAspect", &Image::preserveAspect_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    UiRect* r = rectTransform();
    if (!s || !r) return;
    // The anchors are brought together first, so that the size delta alone sets the size, with no
    // stretch from the parent.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(s->size());
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform()->rect();
    const Sprite* s = activeSprite();
    const Vec2 size = s ? s->size() : Vec2(0.0f);
    // An image without a sprite has size zero here and keeps the full rectangle; the same tests
    // keep the divisions below away from zero.
    if (!preserveAspect_ || size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = size.x / size.y;
    // A rectangle wider than the sprite is narrowed and centred. For 200 x 100 and a square
    // sprite, 2 > 1, so the width becomes 100 and x moves by 50.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    }
    return r;
}

void Image::Populate(UiDrawList& list, const UiDrawContext& context) {
    // DrawnRect uses the rectangle without a test, so this check must come first.
    if (!rectTransform()) return;
    const Color color = DrawnColor(context.alpha);
    // Clamped again because the field table refers to the member itself, not to SetFillAmount.
    const float fill = type_ == ImageType::Filled ? std::clamp(fillAmount_, 0.0f, 1.0f) : 1.0f;
    if (color.a <= 0.0f || fill <= 0.0f) return;
    Rect r = DrawnRect();
    const Sprite* s = activeSprite();
    const Texture* texture = s ? s->texture().get() : nullptr;
    const Vec4 spriteUv = s ? s->uvRect() : Vec4(0.0f, 0.0f, 1.0f, 1.0f);
    auto uvAt = [&](Vec2 fraction) {
        return Vec2(spriteUv.x, spriteUv.y) + fraction * Vec2(spriteUv.z - spriteUv.x, spriteUv.w - spriteUv.y);
    };
    // A full circle is just the rectangle, so it takes the quad below. Zero fill has already
    // returned, so PopulateRadial gets a sweep it can divide by.
    if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360 && fill < 1.0f) {
        PopulateRadial(list, r, color);
        return;
    }
    Vec2 uvMin(0.0f), uvMax(1.0f);
    if (type_ == ImageType::Filled && fill < 1.0f) {
        const int axis = fillMethod_ == FillMethod::Vertical ? 1 : 0;
        float* start = axis == 0 ? &r.x : &r.y;
        float* extent = axis == 0 ? &r.width : &r.height;
        // Origin 1 keeps the far end. With width 100 and fill 0.25, the start moves by 75, uvMin
        // becomes 0.75 and the width shrinks to 25. The start must move before the extent is
        // scaled, since the shift is taken from the full extent.
        if (fillOrigin_ == 1) {
            *start += *extent * (1.0f - fill);
            uvMin[axis] = 1.0f - fill;
        } else {
            uvMax[axis] = fill;
        }
        *extent *= fill;
    }
    const Mat4 toWorld = transform().localToWorld();
    auto world = [&](float x, float y) {
        const Vec4 p = toWorld * Vec4(x, y, 0.0f, 1.0f);
        return Vec2(p.x, p.y);
    };
    list.AddQuad({world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
                  world(r.x + r.width, r.y)},
                 uvAt(uvMin), uvAt(uvMax), color, texture);
}

// A pie from the rectangle's centre, sweeping the fill from the origin side.
void Image::PopulateRadial(UiDrawList& list, const Rect& r, const Color& color) {
    const float fill = std::clamp(fillAmount_, 0.0f, 1.0f);
    // Origins 0 to 3 start at the lowest y, the highest x, the highest y and the lowest x.
    const float startAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    const float start = startAngles[std::clamp(fillOrigin_, 0, 3)];
    // Angles grow anticlockwise with y up, so a clockwise fill has a negative sweep.
    const float sweep = fill * 2.0f * kPi * (fillClockwise_ ? -1.0f : 1.0f);
    const Vec2 center = r.center();
    const Vec2 half = r.size() * 0.5f;

    std::vector<float> angles{start, start + sweep};
    for (int k = 0; k < 4; ++k) {  // the corners inside the sweep keep the edges straight
        const float corner = std::atan2(k < 2 ? half.y : -half.y, (k == 0 || k == 3) ? half.x : -half.x);
        // atan2 gives a corner's angle within one turn, while the sweep may run past that range,
        // so the same corner is tried at whole turns either way.
        for (float a = corner - 4 * kPi; a < corner + 4 * kPi; a += 2 * kPi) {
            // Position along the sweep, 0 at its start and 1 at its end, in either direction. From
            // pi/2 clockwise by a quarter turn, a square's corner at pi/4 gives (-pi/4) / (-pi/2)
            // = 0.5 and is kept. Both ends are in the list already, hence the strict comparison.
            const float along = (a - start) / sweep;
            if (along > 0.0f && along < 1.0f) angles.push_back(a);
        }
    }
    // The fan needs its rim points in sweep order, so they are sorted by that position and not by
    // the angle, which falls in a clockwise fill.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });

    const Sprite* s = activeSprite();
    const Vec4 spriteUv = s ? s->uvRect() : Vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const Mat4 toWorld = transform().localToWorld();
    std::vector<Vec2> points, uvs;
    auto add = [&](Vec2 p) {
        const Vec4 w = toWorld * Vec4(p, 0.0f, 1.0f);
        const Vec2 f = r.width > 0 && r.height > 0 ? (p - r.min()) / r.size() : Vec2(0.0f);
        points.emplace_back(w.x, w.y);
        uvs.push_back(Vec2(spriteUv.x, spriteUv.y) + f * Vec2(spriteUv.z - spriteUv.x, spriteUv.w - spriteUv.y));
    };
    // The centre comes first, as the point the fan's triangles share.
    add(center);
    for (float a : angles) {
        const Vec2 dir(std::cos(a), std::sin(a));
        // Distances along the ray to the vertical and horizontal edges; the smaller one is where
        // it leaves the rectangle. A ray almost parallel to an edge gets a huge distance instead
        // of a division by zero. With halves 50 x 25 and angle 0, tx is 50 and wins.
        const float tx = std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e30f;
        const float ty = std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e30f;
        add(center + dir * std::min(tx, ty));
    }
    list.AddFan(points, uvs, color, s ? s->texture().get() : nullptr);
}

}  // namespace pf

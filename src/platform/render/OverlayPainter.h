#pragma once
#include <array>
#include <functional>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace pf {

// Draws the screen-space layer over the finished 3D picture (the HUD, menus, fades). Positions
// are pixels from the bottom-left of the screen; later quads cover earlier ones; colours are
// straight (not premultiplied) alpha. A texture may be any Texture, a RenderTexture (the security
// feed) or an Alpha8 font atlas (drawn white, tinted by the colour).
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;

    virtual IVec2 screenSize() const = 0;
    // One quad: corners and texture coordinates in the order bottom-left, top-left, top-right,
    // bottom-right (any shape, so rotated blips work). texture nullptr: plain colour.
    virtual void DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                          const Texture* texture, const Color& color) = 0;
    // Limits drawing to a rectangle (pixels from the bottom-left) until ClearClip.
    virtual void SetClip(const Vec2& min, const Vec2& max) = 0;
    virtual void ClearClip() = 0;

    // An axis-aligned rectangle; uvRect = (u0, v0, u1, v1).
    void DrawRect(const Vec2& min, const Vec2& max, const Texture* texture, const Color& color,
                  const Vec4& uvRect = Vec4(0.0f, 0.0f, 1.0f, 1.0f)) {
        DrawQuad({Vec2(min.x, min.y), Vec2(min.x, max.y), Vec2(max.x, max.y), Vec2(max.x, min.y)},
                 {Vec2(uvRect.x, uvRect.y), Vec2(uvRect.x, uvRect.w), Vec2(uvRect.z, uvRect.w), Vec2(uvRect.z, uvRect.y)},
                 texture, color);
    }

    int quadCount() const { return quads_; }
    void ResetCount() { quads_ = 0; }

protected:
    void CountQuad() { ++quads_; }

private:
    int quads_ = 0;
};

// Something that draws into the overlay after the cameras, each frame (the UI registers one).
using OverlayHook = std::function<void(OverlayPainter&)>;

}  // namespace pf

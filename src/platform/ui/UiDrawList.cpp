/*
 * Collects textured quads in a list and replays them to the painter in the order they were added,
 * which makes later ones cover earlier ones.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/render/OverlayPainter.h"

namespace pf {

void UiDrawList::Clear(Vec2 screenSize) {
    quads_.clear();
    screenSize_ = screenSize;
}

void UiDrawList::AddQuad(const std::array<Vec2, 4>& corners, Vec2 uvMin, Vec2 uvMax, const Color& color,
                         const Texture* texture) {
    // The uvs follow the corner order bottom-left, top-left, top-right, bottom-right, so uvMin
    // belongs to the first corner and uvMax to the third.
    quads_.push_back(Quad{corners,
                          {Vec2(uvMin.x, uvMin.y), Vec2(uvMin.x, uvMax.y), Vec2(uvMax.x, uvMax.y), Vec2(uvMax.x, uvMin.y)},
                          texture,
                          color});
}

// Five points give three triangles, fewer than three give none. There must be a uv for each point.
void UiDrawList::AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, const Color& color,
                        const Texture* texture) {
    // Each triangle is a quad whose last two corners meet (quads are drawn as 0-1-2 and 0-2-3).
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        quads_.push_back(Quad{{points[0], points[i], points[i + 1], points[i + 1]},
                              {uvs[0], uvs[i], uvs[i + 1], uvs[i + 1]},
                              texture,
                              color});
}

void UiDrawList::Paint(OverlayPainter& painter) const {
    for (const Quad& q : quads_) painter.DrawQuad(q.corners, q.uvs, q.texture, q.color);
}

}  // namespace pf

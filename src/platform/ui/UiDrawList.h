#pragma once
#include <array>
#include <vector>

#include "platform/math/Vec.h"

namespace pf {

class OverlayPainter;
class Texture;

// One frame of UI as textured quads in drawing order (later ones on top), in screen pixels
// from the bottom-left corner. Built by the UI service; painted through the renderer's
// overlay painter in a window, or only inspected headless.
class UiDrawList {
public:
    struct Quad {
        std::array<Vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
        std::array<Vec2, 4> uvs;
        const Texture* texture = nullptr;  // nullptr: plain colour
        Color color{1.0f};
    };

    void Clear(Vec2 screenSize);
    // A quad with a uv rectangle spread over its corners.
    void AddQuad(const std::array<Vec2, 4>& corners, Vec2 uvMin, Vec2 uvMax, const Color& color,
                 const Texture* texture);
    // A polygon that its first point sees whole, as a fan of triangles from that point.
    void AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, const Color& color,
                const Texture* texture);

    const std::vector<Quad>& quads() const { return quads_; }
    Vec2 screenSize() const { return screenSize_; }

    void Paint(OverlayPainter& painter) const;

private:
    std::vector<Quad> quads_;
    Vec2 screenSize_{0.0f};
};

}  // namespace pf

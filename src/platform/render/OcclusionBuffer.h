#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Bounds.h"

namespace pf {

// A coarse depth picture of the level's big static boxes (walls, floors, ceilings) drawn on the
// CPU each frame, so batches and renderers wholly behind them are never sent to GL: software GL
// pays for every pixel it rasterizes, hidden or not, and the rooms behind a corridor's walls cost
// as much as the corridor. It never hides what shows: a cell takes a box face only where the face
// covers all of it, at the farthest depth the face has in it, and a bounds box counts as hidden
// only when every cell its picture touches lies nearer than the nearest point of the box.
class OcclusionBuffer {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 72;

    // A rectangle of cells, x0 <= x < x1 and y0 <= y < y1 (from the bottom-left).
    struct CellRect {
        int x0, y0, x1, y1;
    };

    // Starts a frame seen through this view-projection (depths are the clip w, metres ahead).
    void Begin(const Mat4& viewProjection, float nearClip);
    // Draws a box (the unit box carried by `model`) as an occluder; the part of it in front of
    // the near plane counts.
    void AddBox(const Mat4& model);
    bool Hidden(const Bounds& box) const;
    // The cells no box face covers nearer than `farClip`, and those within `grow` cells of them,
    // as few rectangles as the rows give: where the sky can show. Empty when the boxes cover the
    // whole picture.
    void Uncovered(float farClip, int grow, std::vector<CellRect>& out);
    // The depth a cell holds (infinity where nothing covers it), for tests.
    float DepthAt(int x, int y) const { return depth_[static_cast<std::size_t>(y) * kWidth + x]; }

private:
    struct ScreenPoint {
        float x, y, invW;
    };
    void AddFace(const Vec4 (&clip)[4]);
    void FillConvex(const ScreenPoint* p, int n);
    void Grow(int cells);

    Mat4 viewProjection_{1.0f};
    float near_ = 0.05f;
    bool any_ = false;  // some occluder drew this frame
    std::vector<float> depth_ = std::vector<float>(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint8_t> open_ = std::vector<std::uint8_t>(depth_.size());  // Uncovered's cells
};

}  // namespace pf

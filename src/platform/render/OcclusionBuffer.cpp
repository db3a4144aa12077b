#include "platform/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <limits>

namespace pf {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr int kMaxPoints = 8;
constexpr float kSpanMargin = 1e-3f;  // cells

// The corners of the unit box's faces, each wound the same way seen from outside.
constexpr int kFaces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};

Vec3 Corner(int i) { return Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f); }

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void OcclusionBuffer::Begin(const Mat4& viewProjection, float nearClip) {
    viewProjection_ = viewProjection;
    near_ = std::max(nearClip, 1e-3f);
    std::fill(depth_.begin(), depth_.end(), kFar);
    any_ = false;
}

void OcclusionBuffer::AddBox(const Mat4& model) {
    const Mat4 m = viewProjection_ * model;
    Vec4 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = m * Vec4(Corner(i), 1.0f);
    for (const auto& face : kFaces) {
        const Vec4 quad[4] = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
        AddFace(quad);
    }
}

void OcclusionBuffer::AddFace(const Vec4 (&clip)[4]) {
    // Keep the part in front of the near plane (w > near), then see it on the grid of cells.
    ScreenPoint points[kMaxPoints];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec4& a = clip[i];
        const Vec4& b = clip[(i + 1) % 4];
        const bool aIn = a.w > near_, bIn = b.w > near_;
        auto emit = [&](const Vec4& c) {
            points[n++] = {(c.x / c.w * 0.5f + 0.5f) * kWidth, (c.y / c.w * 0.5f + 0.5f) * kHeight, 1.0f / c.w};
        };
        if (aIn) emit(a);
        if (aIn != bIn) emit(a + (b - a) * ((near_ - a.w) / (b.w - a.w)));
    }
    if (n >= 3) FillConvex(points, n);
}

void OcclusionBuffer::FillConvex(const ScreenPoint* p, int n) {
    // The plane of 1/w over the screen (1/w is affine in screen space on a flat face); a face seen
    // edge-on covers nothing.
    float area = 0.0f;
    for (int i = 0; i < n; ++i) area += Cross(Vec2(p[i].x, p[i].y), Vec2(p[(i + 1) % n].x, p[(i + 1) % n].y));
    if (std::abs(area) < 1e-3f) return;
    int best = 1;  // the corner that spans the largest triangle with the first two, for a steady plane
    float bestArea = 0.0f;
    for (int i = 2; i < n; ++i) {
        const float a = std::abs(Cross(Vec2(p[1].x - p[0].x, p[1].y - p[0].y), Vec2(p[i].x - p[0].x, p[i].y - p[0].y)));
        if (a > bestArea) bestArea = a, best = i;
    }
    if (bestArea < 1e-4f) return;
    const Vec3 e1(p[1].x - p[0].x, p[1].y - p[0].y, p[1].invW - p[0].invW);
    const Vec3 e2(p[best].x - p[0].x, p[best].y - p[0].y, p[best].invW - p[0].invW);
    const Vec3 normal = glm::cross(e1, e2);
    if (std::abs(normal.z) < 1e-9f) return;
    const float ddx = -normal.x / normal.z, ddy = -normal.y / normal.z;  // d(1/w)/dx, d(1/w)/dy
    const float base = p[0].invW - ddx * p[0].x - ddy * p[0].y;

    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(minX))), x1 = std::min(kWidth, static_cast<int>(std::floor(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY))), y1 = std::min(kHeight, static_cast<int>(std::floor(maxY)));
    if (x0 >= x1 || y0 >= y1) return;
    // A convex face meets a row of cell corners in one span; a cell counts when the spans of its
    // lower and upper corner rows both hold it (a hair inside, so rounding never adds a cell).
    auto span = [&](float y, float& from, float& to) {
        from = kFar, to = -kFar;
        for (int i = 0; i < n; ++i) {
            const ScreenPoint& a = p[i];
            const ScreenPoint& b = p[(i + 1) % n];
            if ((a.y - y) * (b.y - y) > 0.0f) continue;
            if (a.y == b.y) {
                from = std::min({from, a.x, b.x}), to = std::max({to, a.x, b.x});
                continue;
            }
            const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            from = std::min(from, x), to = std::max(to, x);
        }
        from += kSpanMargin, to -= kSpanMargin;
    };
    float belowFrom, belowTo, aboveFrom, aboveTo;
    span(static_cast<float>(y0), belowFrom, belowTo);
    for (int y = y0; y < y1; ++y) {
        span(static_cast<float>(y + 1), aboveFrom, aboveTo);
        const float from = std::max(belowFrom, aboveFrom), to = std::min(belowTo, aboveTo);
        belowFrom = aboveFrom, belowTo = aboveTo;
        if (!(from <= to)) continue;
        const int first = static_cast<int>(std::ceil(std::max(from, static_cast<float>(x0))));
        const int last = static_cast<int>(std::floor(std::min(to, static_cast<float>(x1))));  // where the last cell ends
        for (int x = first; x < last; ++x) {
            // The farthest point of the face in the cell is where 1/w is least: a corner.
            const float invW = base + ddx * (ddx > 0.0f ? x : x + 1.0f) + ddy * (ddy > 0.0f ? y : y + 1.0f);
            if (invW <= 0.0f) continue;
            float& d = depth_[static_cast<std::size_t>(y) * kWidth + x];
            d = std::min(d, 1.0f / invW);
            any_ = true;
        }
    }
}

bool OcclusionBuffer::Hidden(const Bounds& box) const {
    if (!any_) return false;
    float nearest = kFar, minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    for (int i = 0; i < 8; ++i) {
        const Vec3 c((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z);
        const Vec4 clip = viewProjection_ * Vec4(c, 1.0f);
        if (clip.w <= near_) return false;  // reaches the camera: never hidden
        nearest = std::min(nearest, clip.w);
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * kWidth, y = (clip.y / clip.w * 0.5f + 0.5f) * kHeight;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(kWidth - 1, static_cast<int>(std::floor(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(kHeight - 1, static_cast<int>(std::floor(maxY)));
    if (x0 > x1 || y0 > y1) return false;  // off the grid: the frustum test speaks for it
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!(depth_[static_cast<std::size_t>(y) * kWidth + x] < nearest)) return false;
    return true;
}

void OcclusionBuffer::Uncovered(float farClip, int grow, std::vector<CellRect>& out) {
    out.clear();
    for (std::size_t i = 0; i < depth_.size(); ++i) open_[i] = !(depth_[i] < farClip);
    if (grow > 0) Grow(grow);
    // Runs of open cells a row at a time; a run the row below had too makes that rectangle taller.
    std::array<int, kWidth> reaching{}, next{};  // rectangles that reach the row, left to right
    int reachingCount = 0;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = &open_[static_cast<std::size_t>(y) * kWidth];
        int nextCount = 0, match = 0;
        for (int x = 0; x < kWidth;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < kWidth && row[x]) ++x;
            while (match < reachingCount && out[reaching[match]].x0 < start) ++match;
            if (match < reachingCount && out[reaching[match]].x0 == start && out[reaching[match]].x1 == x) {
                out[reaching[match]].y1 = y + 1;
                next[nextCount++] = reaching[match];
            } else {
                next[nextCount++] = static_cast<int>(out.size());
                out.push_back({start, y, x, y + 1});
            }
        }
        reaching = next;
        reachingCount = nextCount;
    }
}

void OcclusionBuffer::Grow(int cells) {
    // Every cell within `cells` of an open one opens: rows first, then columns.
    std::array<std::uint8_t, kWidth * kHeight> rows{};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t any = 0;
            for (int k = std::max(0, x - cells); k <= std::min(kWidth - 1, x + cells) && !any; ++k) any = open_[y * kWidth + k];
            rows[y * kWidth + x] = any;
        }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t any = 0;
            for (int k = std::max(0, y - cells); k <= std::min(kHeight - 1, y + cells) && !any; ++k) any = rows[k * kWidth + x];
            open_[y * kWidth + x] = any;
        }
}

}  // namespace pf

#pragma once
#include <algorithm>

#include "platform/math/Vec.h"

namespace pf {

// An axis-aligned box, used for culling and for finding the lights that reach a renderer.
struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    // The box around this box carried through a transform.
    Bounds Transformed(const Mat4& m) const {
        const Vec3 c = Vec3(m * Vec4(center(), 1.0f));
        const Vec3 e = extents();
        Vec3 r(0.0f);
        for (int i = 0; i < 3; ++i)
            r[i] = std::abs(m[0][i]) * e.x + std::abs(m[1][i]) * e.y + std::abs(m[2][i]) * e.z;
        return {c - r, c + r};
    }
    bool Intersects(const Bounds& b) const {
        return min.x <= b.max.x && max.x >= b.min.x && min.y <= b.max.y && max.y >= b.min.y &&
               min.z <= b.max.z && max.z >= b.min.z;
    }
    // Squared distance from a point to the box (0 inside).
    float SqrDistance(const Vec3& p) const {
        const Vec3 d = glm::max(glm::max(min - p, p - max), Vec3(0.0f));
        return glm::dot(d, d);
    }
};

}  // namespace pf

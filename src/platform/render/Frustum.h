#pragma once
#include <array>

#include "platform/math/Vec.h"
#include "platform/render/Bounds.h"

namespace pf {

// The six planes of a view, from a GL view-projection matrix; normals point inwards.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(const Bounds& box) const;
    bool IntersectsSphere(const Vec3& center, float radius) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace pf

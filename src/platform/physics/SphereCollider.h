#pragma once
#include "platform/physics/Collider.h"

namespace pf {

// A ball of `radius` metres around `center`; the largest axis of the object's scale sizes it.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float r, const Vec3& offset = Vec3(0.0f)) : radius(r) { center = offset; }

    float radius = 0.5f;

    static void DescribeFields(FieldTable<SphereCollider>& t);
    ColliderShape Shape() const override;
};

}  // namespace pf

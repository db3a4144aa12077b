#pragma once
#include "platform/physics/Collider.h"

namespace pf {

// A capsule `height` metres end to end (caps included) and `radius` wide, along the object's
// `direction` axis (0 = x, 1 = y, 2 = z), centred on `center`. Shorter than its width it is a ball.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float r, float h, const Vec3& offset = Vec3(0.0f)) : radius(r), height(h) { center = offset; }

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    static void DescribeFields(FieldTable<CapsuleCollider>& t);
    ColliderShape Shape() const override;
};

}  // namespace pf

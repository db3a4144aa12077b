/*
 * Registers the capsule's fields and copies them, unscaled, into a ColliderShape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace pf {

void CapsuleCollider::DescribeFields(FieldTable<CapsuleCollider>& t) {
    t.Inherit<Collider>();
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    // The axis later indexes vector components, so it must stay in 0 to 2: a direction of 5
    // becomes 2.
    s.axis = std::clamp(direction, 0, 2);
    return s;
}

}  // namespace pf

/*
 * Describes a ball collider by its raw centre and radius, without applying scale, and adds radius
 * to the inherited field table.
 */
#include "platform/physics/SphereCollider.h"

namespace pf {

void SphereCollider::DescribeFields(FieldTable<SphereCollider>& t) {
    t.Inherit<Collider>();
    t.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

}  // namespace pf

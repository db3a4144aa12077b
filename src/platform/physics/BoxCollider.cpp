/*
 * Registers the box's size as a data field and halves it into the extents that ColliderShape
 * measures from the centre.
 */
#include "platform/physics/BoxCollider.h"

namespace pf {

void BoxCollider::DescribeFields(FieldTable<BoxCollider>& t) {
    t.Inherit<Collider>();
    t.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.halfExtents = size * 0.5f;
    return s;
}

}  // namespace pf

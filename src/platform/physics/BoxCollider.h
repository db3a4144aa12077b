#pragma once
#include "platform/physics/Collider.h"

namespace pf {

// A box of `size` metres (before the object's scale), centred on `center`.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& boxSize, const Vec3& offset = Vec3(0.0f)) : size(boxSize) { center = offset; }

    Vec3 size{1.0f};

    static void DescribeFields(FieldTable<BoxCollider>& t);
    ColliderShape Shape() const override;
};

}  // namespace pf

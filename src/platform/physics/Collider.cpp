/*
 * Keeps a collider's membership of the physics world in step with its enabled state and lifetime,
 * and answers point tests from the body if there is one, else from the transform.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/PhysicsWorld.h"

namespace pf {
namespace {
std::uint64_t gNextSerial = 1;
}  // namespace

Collider::Collider() : serial_(gNextSerial++) {}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::DescribeFields(FieldTable<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger);
    t.Field("center", &Collider::center);
    t.Field("navRole", &Collider::navRole);
    t.Field("layer", &Collider::layer);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

bool Collider::ContainsPoint(const Vec3& worldPoint) const {
    if (body_) {
        // Undoing the body's placement suffices, as the built shape already includes the scale.
        const Vec3 local = glm::inverse(body_->rotation) * (worldPoint - body_->position);
        return body_->built.Contains(local);
    }
    const Transform& t = transform();
    // Without a body the scale must be applied here.
    const ColliderShape s = Shape().Scaled(t.lossyScale());
    return s.Contains(glm::inverse(t.rotation()) * (worldPoint - t.position()));
}

}  // namespace pf

/*
 * Walks an upright capsule through the physics world, one displacement per call. Move brings the
 * collider's body up to date, hands its built shape to a CapsuleMover, then writes the result back
 * to the transform and the body. The flags of one move tell the next whether it starts on a floor,
 * so they outlive the call and are cleared on enable and disable.
 */
#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace pf {

// Move returns the mover's flags unconverted, so both enums must use the same bits.
static_assert(int{CharacterMotor::kTouchedSides} == int{kCollidedSides} &&
              int{CharacterMotor::kTouchedAbove} == int{kCollidedAbove} &&
              int{CharacterMotor::kTouchedBelow} == int{kCollidedBelow});

void CharacterMotor::DescribeFields(FieldTable<CharacterMotor>& t) {
    t.Field("center", &CharacterMotor::center);
    t.Field("height", &CharacterMotor::height);
    t.Field("radius", &CharacterMotor::radius);
    t.Field("slopeLimit", &CharacterMotor::slopeLimit);
    t.Field("stepOffset", &CharacterMotor::stepOffset);
    t.Field("skinWidth", &CharacterMotor::skinWidth);
    t.Field("minMoveDistance", &CharacterMotor::minMoveDistance);
}

ColliderShape CharacterMotor::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = 1;
    return s;
}

void CharacterMotor::OnEnable() {
    // A motor is solid whatever its data says; this is set before the base class joins the world.
    isTrigger = false;
    flags_ = kTouchedNothing;
    warnedInactive_ = false;
    Collider::OnEnable();
}

void CharacterMotor::OnDisable() {
    Collider::OnDisable();
    flags_ = kTouchedNothing;
}

int CharacterMotor::Move(const Vec3& motion) {
    // Cleared first, so that the early returns below report no displacement.
    lastMotion_ = Vec3(0.0f);
    if (!isActiveAndEnabled()) {
        if (!warnedInactive_) Log::Error("CharacterMotor.Move called on inactive motor '" + name() + "'");
        warnedInactive_ = true;
        return kTouchedNothing;
    }
    // A NaN length compares false with the minimum, so the next test alone would let it through.
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Error("CharacterMotor '" + name() + "': Move ignored a displacement that is not a number");
        return flags_;
    }
    // The old flags stay, so a motor at rest on a floor remains grounded.
    if (glm::length(motion) < minMoveDistance) return flags_;
    Transform& t = transform();
    PhysicsWorld* world = PhysicsWorld::Current();
    // The world may have appeared after OnEnable, which adds nothing when there is none.
    if (world && !inPhysicsWorld()) world->Add(*this);
    if (!world || !inPhysicsWorld()) {
        if (!warnedNoWorld_) Log::Error("CharacterMotor '" + name() + "' moves without collisions: there is no physics world");
        warnedNoWorld_ = true;
        t.SetPosition(t.position() + motion);
        lastMotion_ = motion;
        flags_ = kTouchedNothing;
        return flags_;
    }
    world->SyncCollider(*this);  // picks up a placement made since the last move
    const ColliderBody* body = PhysicsBackend::BodyOf(*this);
    if (!body || body->inert) {
        t.SetPosition(t.position() + motion);  // a shapeless motor was reported when it was built
        lastMotion_ = motion;
        flags_ = kTouchedNothing;
        return flags_;
    }
    CapsuleMoveSettings settings;
    settings.radius = body->built.radius;
    settings.height = std::max(body->built.height, 2.0f * body->built.radius);
    settings.skin = std::clamp(skinWidth, 0.001f, settings.radius * 0.5f);
    settings.stepOffset = std::clamp(stepOffset, 0.0f, settings.height);
    // The 89.9 degree cap keeps the cosine above zero, so a vertical wall, whose normal has y = 0,
    // is not walkable.
    settings.cosSlope = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.9f)));
    settings.self = &object();
    const Vec3 offset = body->rotation * body->built.center;
    const Vec3 centre = body->position + offset;
    CapsuleMover mover(world->backend(), settings);
    const CapsuleMoveResult r = mover.Move(centre, motion, isGrounded());
    lastMotion_ = r.centre - centre;
    // The mover works on the capsule's centre: with an offset of 0.5 up, a centre ending at 1.7
    // puts the object at 1.2.
    t.SetPosition(r.centre - offset);
    world->SyncCollider(*this);
    flags_ = r.flags;
    return flags_;
}

}  // namespace pf

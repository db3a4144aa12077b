#pragma once
// Private to the physics module: the collide-and-slide walk of an upright capsule.
#include "platform/physics/PhysicsBackend.h"

namespace pf {

enum MotorCollision : int {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

struct CapsuleMoveSettings {
    float radius = 0.5f;
    float height = 2.0f;
    float skin = 0.02f;        // the gap kept to surfaces
    float stepOffset = 0.3f;   // the tallest step climbed
    float cosSlope = 0.707f;   // cosine of the steepest walkable slope
    const SceneObject* self = nullptr;  // the mover's own colliders are never in its way
};

struct CapsuleMoveResult {
    Vec3 centre{0.0f};
    int flags = kCollidedNone;
};

// Moves a capsule by a displacement: out of any overlap first, then up (jump, step lift), along
// (sliding on walls, up walkable slopes), and down (falling, landing, following steps down).
class CapsuleMover {
public:
    CapsuleMover(const PhysicsBackend& backend, const CapsuleMoveSettings& settings);

    CapsuleMoveResult Move(const Vec3& centre, const Vec3& motion, bool wasGrounded);

private:
    struct Attempt {
        Vec3 centre{0.0f};
        int flags = kCollidedNone;
        bool steep = false;     // it ended sliding on a surface too steep to stand on
        bool lowBlock = false;  // a wall stopped it below step height: a step may be in the way
    };
    struct DownResult {
        bool grounded = false;
        bool steep = false;
    };

    Attempt Try(const Vec3& start, const Vec3& motion, float lift, bool wasGrounded) const;
    Vec3 Depenetrate(const Vec3& centre) const;
    bool Sweep(const Vec3& from, const Vec3& motion, SweepHit& hit) const;
    float MoveUp(Vec3& c, float distance, bool& blocked) const;
    void Slide(Vec3& c, const Vec3& motion, int& flags, float stepTop, bool& lowBlock) const;
    DownResult MoveDown(Vec3& c, float distance, float snap, float startFoot, bool lifted) const;
    bool SlideDown(Vec3& c, SweepHit hit, float travel, float budget, float startFoot, bool lifted) const;
    bool Supports(const SweepHit& hit, const Vec3& centre, float startFoot, bool lifted) const;
    bool WalkableBelow(const Vec3& point) const;

    const PhysicsBackend& backend_;
    CapsuleMoveSettings s_;
    QueryFilter filter_;
    btCapsuleShape shape_;
};

}  // namespace pf

#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/object/Subsystem.h"
#include "platform/physics/RaycastHit.h"

namespace pf {

class Collider;
class SceneObject;
struct PhysicsBackend;
class ContactTracker;

// The physics service: every enabled collider of the running world, ray and shape casts against
// them, and, on each physics step, the trigger and contact callbacks. Headless by nature: it
// needs no window. Reach it with PhysicsWorld::Current().
//
// Collider poses follow their objects at the start of every frame and at every physics step
// (and a motor's at every move); a change of size or scale is taken up within four frames. Call
// SyncTransforms() to query right after moving or resizing colliders.
//
// Callbacks, sent to every component of both objects (disabled components too):
// - OnTriggerEnter / OnTriggerExit when a mover (a collider moved by a character motor or a
//   navigation agent) starts or stops overlapping a trigger volume;
// - OnCollisionEnter, OnCollisionStay (every physics step while touching) and OnCollisionExit
//   between a collider moved by an agent and any solid collider that is not part of the baked
//   level (navRole Obstacle or Ignore: doors, props, other bodies).
// A collider that leaves the world (disabled or deactivated) ends its touches: the side still
// there gets the exit on the next step. A destroyed one simply stops being touched: no exit.
// The Contact's handles are therefore never empty inside a callback.
class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the current runtime, or nullptr.
    static PhysicsWorld* Current();

    // The first solid collider along the ray within maxDistance. Trigger volumes are skipped, and
    // so is any collider the ray starts inside. False for a zero or non-finite direction.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const;
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfiniteDistance) const;
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 const QueryFilter& filter) const;
    // Sweeps an upright-or-not capsule whose cap centres are point1 and point2 along direction;
    // the first collider it would run into (touches it moves away from are ignored).
    bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction, float maxDistance,
                     SweepHit& hit, const QueryFilter& filter = {}) const;

    // Whether any collider marked as a navigation obstacle comes near a box (a cheap first look).
    bool ObstacleWithin(const Vec3& min, const Vec3& max) const;
    // The box around every solid collider that does not move with a character (floors, walls,
    // furniture, doors); false when there is none.
    bool SolidBounds(Vec3& min, Vec3& max) const;
    // Whether a capsule with these cap centres overlaps any collider the filter lets through.
    bool CheckCapsule(const Vec3& point1, const Vec3& point2, float radius, const QueryFilter& filter = {}) const;

    // Places every collider where its object stands now.
    void SyncTransforms();
    // World-space triangles of the solid colliders the navigation mesh is baked from.
    void CollectNavGeometry(std::vector<Vec3>& vertices, std::vector<int>& indices);
    std::size_t colliderCount() const { return colliders_.size(); }

    void BeginFrame() override;
    void PhysicsStep(float step) override;

    // Engine side: colliders join while enabled and leave when disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Re-reads which colliders under this object are movers (a motor or agent came or went).
    void RefreshMovers(SceneObject& root);

    PhysicsBackend& backend() { return *backend_; }
    const PhysicsBackend& backend() const { return *backend_; }
    // Places one collider at its object's pose now (the motor does this after each move);
    // with checkShape it also rebuilds the shape if its size or the object's scale changed.
    void SyncCollider(Collider& collider, bool checkShape = true);

private:
    void AdoptExisting();
    // Places every collider; every `shapeStride`-th one (none for 0) also has its size checked.
    void SyncAll(int shapeStride);
    bool BuildBody(Collider& collider);
    void PlaceBody(Collider& collider);

    std::unique_ptr<PhysicsBackend> backend_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Collider*> colliders_;
    std::size_t shapeRound_ = 0;
    bool adopted_ = false;
};

}  // namespace pf

#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/physics/ColliderMover.h"

namespace pf {

class NavWorld;

// Walks its object over the navigation mesh (Detour). Set a destination and it steers there at
// up to `speed`, speeding up and slowing down by `acceleration` and turning towards where it
// walks at `angularSpeed`; its position is written to the object every physics step. A
// destination off the mesh is replaced by the nearest reachable point. Colliders on its object
// are movers whose touches are reported (OnCollisionEnter/Stay/Exit), and colliders marked as
// navigation obstacles (closed doors) stop it: it waits pressed against them.
// Moving the object by code places the agent there (on the nearest point of the mesh).
class NavAgent : public Component, public ColliderMover {
public:
    float speed = 3.5f;          // metres per second, the most it walks
    float angularSpeed = 120.0f; // degrees per second
    float acceleration = 8.0f;   // metres per second squared
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;     // the object stands this far above the mesh
    bool isStopped = false;      // halts at once where it stands; clearing it walks on along the path
    bool updatePosition = true;
    bool updateRotation = true;

    static void DescribeFields(FieldTable<NavAgent>& t);
    bool reportsContacts() const override { return true; }

    // Heads for `target`; false (after logging) when no point of the mesh can be found for it.
    // Before the level's mesh is baked, or while the agent stands off it, the request is kept
    // (pathPending) and carried out once it can be; true only when the mesh is still to come.
    bool SetDestination(const Vec3& target);
    // The point it heads for, on the mesh; its own position when it has no path.
    Vec3 destination() const;
    Vec3 velocity() const { return velocity_; }
    bool hasPath() const { return hasDestination_; }
    bool pathPending() const { return queued_; }
    // Distance left along the path, metres.
    float remainingDistance() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Places it at the nearest point of the mesh to `position`; false when there is none near.
    bool Warp(const Vec3& position);
    void ResetPath();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavWorld;

    NavWorld* world_ = nullptr;
    int crowdIndex_ = -1;
    Vec3 velocity_{0.0f};
    Vec3 destination_{0.0f};
    Vec3 queuedTarget_{0.0f};
    Vec3 lastWritten_{0.0f};
    Vec3 lastRequest_{0.0f};     // the target as asked for, before snapping to the mesh
    float sincePlan_ = 0.0f;     // seconds since the path was last planned in full
    bool hasDestination_ = false;
    bool queued_ = false;
    bool warnedOffMesh_ = false;
};

}  // namespace pf

#pragma once
// Private to the physics module: the Bullet side of the physics world. Nothing outside
// src/platform/physics includes this header.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/UprightSweep.h"

namespace pf {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

// Broadphase groups: only pairs that can raise an event are ever tested.
enum ColliderGroup : int {
    kGroupStatic = 1,   // solid, follows its object (level, doors, props)
    kGroupTrigger = 2,  // trigger volumes
    kGroupMover = 4,    // moved by a motor or an agent
};

// The Bullet objects of one collider, alive while the collider is in the world.
struct ColliderBody {
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    ColliderShape authored;        // the collider's shape when the body was built
    ColliderShape built;           // the same, scaled: what the Bullet shape was made from
    Vec3 position{0.0f};           // the object's pose the body was last placed at
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    const SceneObject* moverRoot = nullptr;  // the object carrying the motor or agent, if any
    bool mover = false;
    bool reportsContacts = false;
    bool inert = false;            // the shape could not be built: it takes part in nothing
};

// Bullet's collision world with our filtering.
struct PhysicsBackend {
    PhysicsBackend();
    ~PhysicsBackend();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    static Collider* ColliderOf(const btCollisionObject* o) {
        return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
    }
    static ColliderBody* BodyOf(const Collider& c) { return c.body_.get(); }
    // Whether a query with this filter sees the collider.
    static bool Passes(const Collider& c, const QueryFilter& filter);
    // Whether the object's own bounds (not the broadphase's, which are padded) meet a box: the
    // cheap test that spares an exact one against a floor a capsule merely hovers over.
    static bool BoundsMeet(const btCollisionObject& o, const btVector3& min, const btVector3& max);

    struct RayResult {
        Collider* collider = nullptr;
        float fraction = 1.0f;
        Vec3 normal{0.0f};
    };
    // The first collider between two points that the filter lets through; a collider the ray
    // starts inside is not reported.
    bool Ray(const Vec3& from, const Vec3& to, const QueryFilter& filter, RayResult& result) const;

    // Whether a shape placed by `probe` (not in the world) overlaps anything the filter lets through.
    bool Overlaps(btCollisionObject& probe, const QueryFilter& filter) const;

    // Sweeps a convex shape from one pose to another; the first hit moving into a surface. When
    // the shape is an upright capsule, `upright` describes it at `from` and upright boxes are
    // swept exactly without Bullet.
    bool Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, const QueryFilter& filter,
               SweepHit& hit, const UprightCapsule* upright = nullptr) const;
};

// Builds the Bullet shape for a scaled collider shape; nullptr (after logging) when it is degenerate.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape, const std::string& owner,
                                                  std::unique_ptr<btTriangleMesh>& meshOut);

}  // namespace pf

/*
 * Wraps Bullet's collision world: decides which collider pairs are tested, builds Bullet shapes,
 * and answers ray, overlap and sweep queries under a QueryFilter. For a query, Bullet offers each
 * broadphase candidate to the callback's needsCollision, which filters it through Passes and, for
 * simple shapes, may work out the hit itself and return false. The rest goes through Bullet's own
 * test and comes back in addSingleResult, and Ray and Sweep then take the nearer of the two
 * answers. The callbacks rely on each body's user pointer leading to its Collider, and from there
 * to the ColliderBody with its pose and scaled shape.
 */
#include "platform/physics/PhysicsBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace pf {
namespace {

// The root counts as being under itself, so ignoring a tree also ignores colliders on its top
// object.
bool IsUnder(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Pairs that cannot raise an event are never tested: two parts of one character, or two solids
// of which neither reports touches.
struct PairFilter : btOverlapFilterCallback {
    // With a custom filter installed Bullet no longer does its own group and mask test, so that
    // test comes first here. Both sides must accept each other.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        Collider* a = PhysicsBackend::ColliderOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        Collider* b = PhysicsBackend::ColliderOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        const ColliderBody* ba = PhysicsBackend::BodyOf(*a);
        const ColliderBody* bb = PhysicsBackend::BodyOf(*b);
        if (!ba || !bb) return false;
        // The null check matters: bodies without a mover all have a null root and would otherwise
        // pass for parts of one character.
        if (ba->moverRoot && ba->moverRoot == bb->moverRoot) return false;
        if (a->isTrigger && b->isTrigger) return false;
        if (a->isTrigger || b->isTrigger) return true;
        // Touches are reported for agents, against anything but the level's baked solids
        // (an agent always stands on a floor; nobody needs to hear about it).
        if (!ba->reportsContacts && !bb->reportsContacts) return false;
        // A solid is level only if nothing moves it and its role is Static. A moved collider that
        // kept the Static role can still take part in a reported touch.
        auto level = [](const Collider& c, const ColliderBody& body) { return !body.mover && c.navRole == NavRole::Static; };
        return !level(*a, *ba) && !level(*b, *bb);
    }
};

// Boxes, balls and capsules are hit analytically as the broadphase finds them (much cheaper than
// Bullet's general convex cast); meshes go through Bullet's triangle tree.
struct RayCallback : btCollisionWorld::RayResultCallback {
    // The direction is divided by the ray's length, so the two points must differ; Ray returns
    // early below 1e-7. The filter is held by reference and has to outlive the callback.
    RayCallback(const Vec3& o, const Vec3& to, const QueryFilter& f)
        : origin(o), length(glm::length(to - o)), direction((to - o) / glm::length(to - o)), filter(f) {}

    // This replaces Bullet's group and mask test, so a query can see colliders of any group and
    // the QueryFilter alone decides. Returning false keeps Bullet from testing the collider,
    // either because it is filtered out or because its hit is already worked out here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Collider* c = PhysicsBackend::ColliderOf(o);
        // A ray that starts inside a collider does not report it.
        if (!c || !PhysicsBackend::Passes(*c, filter) || c->ContainsPoint(origin)) return false;
        const ColliderBody& body = *PhysicsBackend::BodyOf(*c);
        if (body.built.kind == ColliderShape::Kind::Mesh) return true;
        // The built shape already carries the scale, so undoing position and rotation is enough to
        // bring the ray into its space, and the distance found there is also the distance in the
        // world.
        const Quat inverse = glm::inverse(body.rotation);
        float t;
        Vec3 n;
        if (body.built.RaycastLocal(inverse * (origin - body.position), inverse * direction, length, t, n) &&
            t < shapeDistance) {
            shapeDistance = t;
            shapeCollider = c;
            shapeNormal = body.rotation * n;
        }
        return false;
    }
    // Only meshes get this far, since needsCollision settles the other kinds. The returned
    // fraction becomes the limit for the rest of the ray, so farther triangles can be skipped.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    Vec3 origin;
    float length;
    Vec3 direction;
    const QueryFilter& filter;
    btVector3 normal{0, 0, 0};
    // Mutable because Bullet declares needsCollision const, and that is where these results are
    // found.
    mutable float shapeDistance = std::numeric_limits<float>::max();
    mutable Collider* shapeCollider = nullptr;
    mutable Vec3 shapeNormal{0.0f};
};

// Collects the first surface a swept shape moves into. Upright boxes met by an upright capsule are
// solved exactly in needsCollision and kept in exact; everything else is left to Bullet, whose
// best hit is kept in object, normal and point. The two are kept apart, and Sweep compares them at
// the end.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& f, const btVector3& dir, const btVector3& mn, const btVector3& mx)
        : filter(f), direction(dir), sweptMin(mn), sweptMax(mx) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Collider* c = PhysicsBackend::ColliderOf(o);
        if (!c || !PhysicsBackend::Passes(*c, filter) || !PhysicsBackend::BoundsMeet(*o, sweptMin, sweptMax)) return false;
        const ColliderBody& body = *PhysicsBackend::BodyOf(*c);
        // The exact sweep needs an upright capsule from the caller and a box that stands upright.
        // Without either, Bullet does the test.
        if (!upright || body.built.kind != ColliderShape::Kind::Box || !IsUpright(body.rotation)) return true;
        const UprightBox box{body.position + body.rotation * body.built.center, body.rotation, body.built.halfExtents};
        UprightSweepHit h;
        bool handled = false;
        const bool found = SweepUprightCapsule(*upright, motion, box, h, handled);
        if (!handled) return true;  // Bullet works it out
        // The hit counts only if the motion goes into the surface. Moving along (1, 0, 0) over a
        // floor with normal (0, 1, 0) gives a dot product of 0, so the floor does not stop a
        // capsule sliding on it.
        if (found && h.distance < exactDistance && glm::dot(h.normal, FromBt(direction)) < -1e-3f) {
            exactDistance = h.distance;
            exact = {Ref<Collider>(c), h.point, h.normal, h.distance};
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A normal this short cannot be normalised. Returning the current closest fraction leaves
        // the search as it was, here and in the rejections below.
        if (n.length2() < 1e-12f) return m_closestHitFraction;
        n.normalize();
        // A surface the shape slides along or moves away from does not stop it.
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        normal = n;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }

    const QueryFilter& filter;
    btVector3 direction;
    btVector3 sweptMin, sweptMax;
    const UprightCapsule* upright = nullptr;
    Vec3 motion{0.0f};
    mutable float exactDistance = std::numeric_limits<float>::max();
    mutable SweepHit exact;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

// A static triangle mesh; broken triangles are left out and reported.
std::unique_ptr<btCollisionShape> MakeMeshShape(const ColliderShape& s, const std::string& owner,
                                                std::unique_ptr<btTriangleMesh>& meshOut) {
    // A mesh with both lists empty is taken as not filled yet and only noted. If just one list is
    // empty it is an error: no indices fails the next check, and indices without vertices are all
    // counted as pointing past the list.
    if (!s.vertices || !s.indices || (s.vertices->empty() && s.indices->empty())) {
        Log::Info("Mesh collider on '" + owner + "' is empty; it collides with nothing until it gets a mesh");
        return nullptr;
    }
    if (s.indices->size() < 3) {
        Log::Error("Mesh collider on '" + owner + "' has no triangles; it collides with nothing");
        return nullptr;
    }
    const auto& v = *s.vertices;
    const auto& idx = *s.indices;
    if (idx.size() % 3 != 0)
        Log::Error("Mesh collider on '" + owner + "': the index count is not a multiple of three; the rest is ignored");
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    int badIndex = 0, badVertex = 0;
    const int count = static_cast<int>(v.size());
    // Stops before an incomplete last triangle: with 8 indices the triangles start at 0 and 3, and
    // the last two indices are left out.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++badIndex;
            continue;
        }
        const Vec3 p0 = v[a] * s.meshScale, p1 = v[b] * s.meshScale, p2 = v[c] * s.meshScale;
        if (!Finite(p0) || !Finite(p1) || !Finite(p2)) {
            ++badVertex;
            continue;
        }
        // The cross product's length is twice the triangle's area, so this drops triangles with
        // repeated or collinear corners.
        if (glm::length(glm::cross(p1 - p0, p2 - p0)) < 1e-10f) continue;  // no area: nothing to hit
        mesh->addTriangle(ToBt(p0), ToBt(p1), ToBt(p2), false);
    }
    if (badIndex > 0)
        Log::Error("Mesh collider on '" + owner + "': " + std::to_string(badIndex) +
                   " triangles point past the vertex list and are ignored");
    if (badVertex > 0)
        Log::Error("Mesh collider on '" + owner + "': " + std::to_string(badVertex) +
                   " triangles have vertices that are not numbers and are ignored");
    if (mesh->getNumTriangles() == 0) {
        Log::Error("Mesh collider on '" + owner + "' has no usable triangles; it collides with nothing");
        return nullptr;
    }
    // The shape refers to the triangle data without owning it. The mesh is therefore handed out
    // through meshOut, and the caller must keep it for as long as the shape is used, as
    // ColliderBody does.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    meshOut = std::move(mesh);
    return shape;
}

struct OverlapTest : btCollisionWorld::ContactResultCallback {
    explicit OverlapTest(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = PhysicsBackend::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && PhysicsBackend::Passes(*c, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        // A negative distance means the shapes go into each other; shapes that merely touch do not
        // count as overlapping.
        if (cp.getDistance() < 0.0f) found = true;
        return 0;
    }
    const QueryFilter& filter;
    bool found = false;
};

}  // namespace

PhysicsBackend::PhysicsBackend()
    : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration), filter(new PairFilter) {
    // With this off Bullet refreshes the bounds of active bodies only. Code that moves a sleeping
    // body must call updateSingleAabb itself, or the broadphase goes on using the old place.
    world.setForceUpdateAllAabbs(false);  // bodies are re-placed only when their objects move
    world.getPairCache()->setOverlapFilterCallback(filter.get());
}

PhysicsBackend::~PhysicsBackend() = default;

// Each option set in the filter narrows the result further. Setting both obstaclesOnly and
// levelOnly lets nothing through, as a collider has a single role. Inert bodies never pass.
bool PhysicsBackend::Passes(const Collider& c, const QueryFilter& filter) {
    const ColliderBody* body = BodyOf(c);
    if (!body || body->inert) return false;
    if (c.isTrigger && !filter.includeTriggers) return false;
    if ((LayerBit(c.layer) & filter.layerMask) == 0) return false;
    if (filter.obstaclesOnly && (c.isTrigger || c.navRole != NavRole::Obstacle)) return false;
    if (filter.levelOnly && (c.isTrigger || body->mover || c.navRole != NavRole::Static)) return false;
    if (filter.ignoreTree && IsUnder(&c.object(), filter.ignoreTree)) return false;
    return true;
}

bool PhysicsBackend::BoundsMeet(const btCollisionObject& o, const btVector3& min, const btVector3& max) {
    btVector3 omin, omax;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), omin, omax);
    // The slack keeps rounding from separating boxes that just touch: bounds ending at y = 0 meet
    // a box that starts at 0.00005, but not one that starts at 0.01.
    constexpr float kSlack = 1e-4f;
    return omin.x() <= max.x() + kSlack && omax.x() >= min.x() - kSlack && omin.y() <= max.y() + kSlack &&
           omax.y() >= min.y() - kSlack && omin.z() <= max.z() + kSlack && omax.z() >= min.z() - kSlack;
}

bool PhysicsBackend::Ray(const Vec3& from, const Vec3& to, const QueryFilter& filter, RayResult& result) const {
    if (glm::length(to - from) < 1e-7f) return false;
    RayCallback cb(from, to, filter);
    world.rayTest(ToBt(from), ToBt(to), cb);
    // Bullet reports a fraction of the ray and the analytic test a distance, so both are compared
    // as distances. On a ray 10 long, a mesh hit at fraction 0.4 lies at 4; a box hit at 3 wins
    // and is returned as fraction 0.3. A tie goes to the analytic hit.
    const float meshDistance = cb.hasHit() ? cb.m_closestHitFraction * cb.length : std::numeric_limits<float>::max();
    if (cb.shapeCollider && cb.shapeDistance <= meshDistance) {
        result.collider = cb.shapeCollider;
        result.fraction = cb.shapeDistance / cb.length;
        result.normal = cb.shapeNormal;
        return true;
    }
    if (!cb.hasHit()) return false;
    result.collider = ColliderOf(cb.m_collisionObject);
    result.fraction = cb.m_closestHitFraction;
    result.normal = FromBt(cb.normal);
    return result.collider != nullptr;
}

bool PhysicsBackend::Overlaps(btCollisionObject& probe, const QueryFilter& filter) const {
    OverlapTest test(filter);
    // Bullet's contactTest is not a const method, hence the cast. The probe is passed in for this
    // one test and is never added to the world.
    const_cast<btCollisionWorld&>(world).contactTest(&probe, test);
    return test.found;
}

bool PhysicsBackend::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                           const QueryFilter& filter, SweepHit& hit, const UprightCapsule* upright) const {
    const btVector3 motion = to.getOrigin() - from.getOrigin();
    const btScalar length = motion.length();
    // Too short a motion has no direction to divide out, so it reports no hit even if the shape
    // already overlaps something.
    if (length < 1e-7f) return false;
    btVector3 min0, max0, min1, max1;
    shape.getAabb(from, min0, max0);
    shape.getAabb(to, min1, max1);
    // The box around both end bounds holds the whole path as long as the two poses share one
    // rotation. The callback uses it to skip colliders the shape cannot reach.
    min0.setMin(min1);
    max0.setMax(max1);
    SweepCallback cb(filter, motion / length, min0, max0);
    cb.upright = upright;
    cb.motion = FromBt(motion);
    world.convexSweepTest(&shape, from, to, cb, 0.0f);
    const float general = cb.object ? cb.m_closestHitFraction * length : std::numeric_limits<float>::max();
    // The exact hit wins a tie with Bullet's. Without a Bullet hit, general is the largest float,
    // so an exact hit is taken as it is.
    if (cb.exact.collider && cb.exactDistance <= general) {
        hit = cb.exact;
        return true;
    }
    if (!cb.object) return false;
    hit.collider = Ref<Collider>(ColliderOf(cb.object));
    hit.distance = cb.m_closestHitFraction * length;
    hit.normal = FromBt(cb.normal);
    hit.point = FromBt(cb.point);
    return true;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& s, const std::string& owner,
                                                  std::unique_ptr<btTriangleMesh>& meshOut) {
    constexpr float kMinSize = 1e-4f;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const Vec3 h = s.halfExtents;
            if (!Finite(h) || h.x < kMinSize || h.y < kMinSize || h.z < kMinSize) {
                Log::Error("Box collider on '" + owner + "' has no size; it collides with nothing");
                return nullptr;
            }
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // The margin is kept to at most half the smallest half extent, so that it cannot
            // swallow a thin box: half extents of 0.5, 0.5 and 0.02 give a margin of 0.01 instead
            // of 0.04.
            box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            if (!std::isfinite(s.radius) || s.radius < kMinSize) {
                Log::Error("Sphere collider on '" + owner + "' has no size; it collides with nothing");
                return nullptr;
            }
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Capsule: {
            if (!std::isfinite(s.radius) || !std::isfinite(s.height) || s.radius < kMinSize) {
                Log::Error("Capsule collider on '" + owner + "' has no size; it collides with nothing");
                return nullptr;
            }
            // Our height runs end to end, while Bullet's covers only the part between the cap
            // centres. Height 1.8 with radius 0.4 leaves 1.0; height 0.5 would give -0.3, which is
            // raised to 0 and makes a ball 0.8 high.
            const float straight = std::max(0.0f, s.height - 2.0f * s.radius);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, straight);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, straight);
            return std::make_unique<btCapsuleShape>(s.radius, straight);
        }
        case ColliderShape::Kind::Mesh:
            return MakeMeshShape(s, owner, meshOut);
        case ColliderShape::Kind::None:
            break;
    }
    // Kind None ends here and gives no shape, without a log entry.
    return nullptr;
}

}  // namespace pf

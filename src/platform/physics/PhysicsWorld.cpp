/*
 * Holds a Bullet body for each collider in the world, keeps those bodies in step with their
 * objects, and answers ray, capsule and bounds queries. A body is a snapshot: BuildBody copies
 * pose, scale, shape and mover, and SyncCollider compares the object with that copy, then
 * re-places or rebuilds the body. PhysicsStep syncs poses, runs detection and lets the contact
 * tracker send its callbacks, in that order. Ray, capsule and bounds queries see the bodies as
 * last synced, so after moving an object, call SyncTransforms before asking about its new place.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/physics/ColliderMover.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsBackend.h"

namespace pf {
namespace {

// An infinite maxDistance passes the argument checks and is cut to this, which keeps the far end
// of the ray or sweep a finite point.
constexpr float kLongestRay = 100000.0f;
constexpr int kShapeStride = 4;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The motor or agent that moves this object's colliders, searching the object and its parents.
const ColliderMover* FindMover(const SceneObject& o, const SceneObject*& root) {
    // The search starts at the object itself, so the nearest mover wins. The root is written only
    // when one is found; otherwise it keeps the caller's value.
    for (const SceneObject* s = &o; s; s = s->parent())
        for (const auto& c : s->components())
            if (const auto* m = dynamic_cast<const ColliderMover*>(c.get()); m && !c->isDestroyPending()) {
                root = s;
                return m;
            }
    return nullptr;
}

// The rotation taking +y onto a unit direction.
Quat TurnUpOnto(const Vec3& dir) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const float d = glm::dot(up, dir);
    // Close to straight up or straight down the cross product is nearly zero and gives no usable
    // axis, so both cases are answered directly.
    if (d > 0.99999f) return kQuatIdentity;
    if (d < -0.99999f) return Quat(0.0f, 1.0f, 0.0f, 0.0f);  // half a turn about x
    const Vec3 axis = glm::normalize(glm::cross(up, dir));
    const float angle = std::acos(std::clamp(d, -1.0f, 1.0f));
    return glm::angleAxis(angle, axis);
}

btTransform BodyTransform(const ColliderBody& body) {
    btTransform t;
    t.setRotation(ToBt(body.rotation));
    // The built centre already has the scale in it and only needs turning before it is added to
    // the position.
    t.setOrigin(ToBt(body.position + body.rotation * body.built.center));
    return t;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<PhysicsBackend>()), contacts_(std::make_unique<ContactTracker>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) {
        // Bullet's world holds bare pointers to the objects, so each is taken out before its body
        // is freed.
        if (c->body_ && c->body_->object && !c->body_->inert) backend_->world.removeCollisionObject(c->body_->object.get());
        c->body_.reset();
        c->world_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::AdoptExisting() {
    if (adopted_) return;
    // Set before the loop, because Add calls back into this method.
    adopted_ = true;
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt || rt->Find<PhysicsWorld>() != this) return;
    // Colliders enabled before this service existed.
    std::vector<Collider*> found;
    for (const auto& o : rt->world().objects())
        for (const auto& c : o->components())
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->isActiveAndEnabled() && !col->world_)
                found.push_back(col);
    for (Collider* c : found) Add(*c);
}

bool PhysicsWorld::BuildBody(Collider& c) {
    auto body = std::make_unique<ColliderBody>();
    const Transform& t = c.transform();
    body->position = t.position();
    body->rotation = t.rotation();
    body->scale = t.lossyScale();
    body->authored = c.Shape();
    body->built = body->authored.Scaled(body->scale);
    const ColliderMover* mover = FindMover(c.object(), body->moverRoot);
    body->mover = mover != nullptr;
    body->reportsContacts = mover && mover->reportsContacts();
    body->shape = MakeBulletShape(body->built, c.object().name(), body->mesh);
    // An inert body is still kept on the collider: it remembers the shape that failed, so
    // SyncCollider can notice a change and build again.
    body->inert = body->shape == nullptr;
    // The body has to be on the collider before addCollisionObject, since the pair filter reaches
    // it through the object's user pointer.
    c.body_ = std::move(body);
    if (c.body_->inert) return false;
    ColliderBody& b = *c.body_;
    b.object = std::make_unique<btCollisionObject>();
    b.object->setCollisionShape(b.shape.get());
    b.object->setUserPointer(&c);
    b.object->setWorldTransform(BodyTransform(b));
    // Only movers are tested against others each step; everything else waits to be touched.
    b.object->forceActivationState(b.mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Still solids and triggers accept only movers, so two of them never pair: group 1 against
    // mask 4 gives 0. A trigger carried by a mover stays in the trigger group and so meets movers
    // only.
    int group = kGroupStatic, mask = kGroupMover;
    if (c.isTrigger) {
        group = kGroupTrigger;
    } else if (b.mover) {
        group = kGroupMover;
        mask = kGroupStatic | kGroupTrigger | kGroupMover;
    }
    backend_->world.addCollisionObject(b.object.get(), group, mask);
    return true;
}

void PhysicsWorld::Add(Collider& c) {
    AdoptExisting();
    if (c.world_) return;
    BuildBody(c);
    c.world_ = this;
    colliders_.push_back(&c);
    // Colliders already in the world under this object were built without knowing about the new
    // mover, so they are rebuilt to pick it up.
    if (dynamic_cast<ColliderMover*>(&c)) RefreshMovers(c.object());
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this) return;
    if (c.body_ && c.body_->object && !c.body_->inert) backend_->world.removeCollisionObject(c.body_->object.get());
    c.body_.reset();
    c.world_ = nullptr;
    std::erase(colliders_, &c);
}

void PhysicsWorld::RefreshMovers(SceneObject& root) {
    // Gathered first, because the rebuild below takes entries out of colliders_ and appends them
    // again.
    std::vector<Collider*> under;
    for (Collider* c : colliders_)
        for (const SceneObject* o = &c->object(); o; o = o->parent())
            if (o == &root) {
                under.push_back(c);
                break;
            }
    // Rebuilt step by step and not through Add, which would call this method again for a collider
    // that is itself a mover.
    for (Collider* c : under) {
        Remove(*c);
        BuildBody(*c);
        c->world_ = this;
        colliders_.push_back(c);
    }
}

void PhysicsWorld::SyncCollider(Collider& c, bool checkShape) {
    if (c.world_ != this || !c.body_) return;
    ColliderBody& b = *c.body_;
    const Transform& t = c.transform();
    // The stored shape is the unscaled one, so scale is compared separately. Mesh lists are
    // compared by address, not content; edits to them show up only through meshVersion.
    if (checkShape && (t.lossyScale() != b.scale || c.Shape() != b.authored)) {
        // The shape changed size: build it anew.
        Remove(c);
        BuildBody(c);
        c.world_ = this;
        colliders_.push_back(&c);
        return;
    }
    // This comes after the shape check, so that an inert collider can recover once its shape
    // becomes usable.
    if (b.inert) return;
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    if (position == b.position && rotation == b.rotation) return;
    b.position = position;
    b.rotation = rotation;
    b.object->setWorldTransform(BodyTransform(b));
    backend_->world.updateSingleAabb(b.object.get());
}

void PhysicsWorld::SyncAll(int shapeStride) {
    AdoptExisting();
    // Stride 0 looks at poses only. Nothing is rebuilt, so the list keeps its order and can be
    // walked directly.
    if (shapeStride == 0) {
        for (Collider* c : colliders_) SyncCollider(*c, false);
        return;
    }
    // A rebuild moves the collider to the end of the list; walk a copy.
    const std::vector<Collider*> all = colliders_;
    // With stride 4 the first round checks the shapes of colliders 0, 4 and 8, and the next round
    // 3, 7 and 11. Stride 1 checks every shape. Poses are compared in each round whatever the
    // stride.
    for (std::size_t i = 0; i < all.size(); ++i)
        SyncCollider(*all[i], shapeStride > 0 && (i + shapeRound_) % shapeStride == 0);
    ++shapeRound_;
}

void PhysicsWorld::SyncTransforms() { SyncAll(1); }

// Poses are looked at every frame and every step; sizes, which hardly ever change, a quarter of
// the colliders a frame.
void PhysicsWorld::BeginFrame() { SyncAll(kShapeStride); }

void PhysicsWorld::PhysicsStep(float /*step*/) {
    SyncAll(0);
    backend_->world.performDiscreteCollisionDetection();
    contacts_->Step(*backend_);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const {
    return Raycast(origin, direction, maxDistance, hit, QueryFilter{});
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) const {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, hit, QueryFilter{});
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           const QueryFilter& filter) const {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error("Raycast ignored: its origin, direction or distance is not a number");
        return false;
    }
    const float length = glm::length(direction);
    if (length < 1e-8f || maxDistance <= 0.0f) return false;
    const float distance = std::min(maxDistance, kLongestRay);
    // Distances are in world units however long the direction is: direction (0, 0, 5) with
    // maxDistance 10 reaches 10 units, not 50.
    const Vec3 dir = direction / length;
    PhysicsBackend::RayResult r;
    if (!backend_->Ray(origin, origin + dir * distance, filter, r)) return false;
    Collider* c = r.collider;
    hit.collider = Ref<Collider>(c);
    hit.object = Ref<SceneObject>(&c->object());
    hit.tag = c->object().tag();
    hit.distance = r.fraction * distance;
    hit.point = origin + dir * hit.distance;
    // Without a usable normal the hit faces straight back along the ray, so callers still get a
    // unit vector.
    hit.normal = glm::dot(r.normal, r.normal) > 1e-12f ? glm::normalize(r.normal) : -dir;
    return true;
}

bool PhysicsWorld::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                               float maxDistance, SweepHit& hit, const QueryFilter& filter) const {
    if (!Finite(point1) || !Finite(point2) || !Finite(direction) || !std::isfinite(radius) || std::isnan(maxDistance)) {
        Log::Error("CapsuleCast ignored: an argument is not a number");
        return false;
    }
    const float length = glm::length(direction);
    if (length < 1e-8f || maxDistance <= 0.0f || radius <= 0.0f) return false;
    const Vec3 dir = direction / length;
    const Vec3 axis = point2 - point1;
    // The two points are the centres of the end caps, so points 1 apart with radius 0.5 make a
    // capsule 2 long. Equal points make a ball, which needs no turning.
    const float straight = glm::length(axis);
    btCapsuleShape shape(radius, straight);
    // btCapsuleShape lies along y: turn y onto the capsule's axis.
    Quat turn = kQuatIdentity;
    if (straight > 1e-6f) turn = TurnUpOnto(axis / straight);
    const Vec3 middle = (point1 + point2) * 0.5f;
    btTransform from(ToBt(turn), ToBt(middle));
    btTransform to(ToBt(turn), ToBt(middle + dir * std::min(maxDistance, kLongestRay)));
    return backend_->Sweep(shape, from, to, filter, hit);
}

bool PhysicsWorld::ObstacleWithin(const Vec3& min, const Vec3& max) const {
    for (const Collider* c : colliders_) {
        if (c->isTrigger || c->navRole != NavRole::Obstacle) continue;
        const ColliderBody* b = c->body_.get();
        if (!b || b->inert) continue;
        const btBroadphaseProxy* proxy = b->object->getBroadphaseHandle();
        // These are the broadphase's padded bounds, so an obstacle just outside the box can still
        // count. The answer means that one may be there, not that its surface is.
        const Vec3 lo = FromBt(proxy->m_aabbMin), hi = FromBt(proxy->m_aabbMax);
        if (lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y && lo.z <= max.z && hi.z >= min.z)
            return true;
    }
    return false;
}

bool PhysicsWorld::SolidBounds(Vec3& min, Vec3& max) const {
    bool any = false;
    for (const Collider* c : colliders_) {
        const ColliderBody* b = c->body_.get();
        if (c->isTrigger || !b || b->inert || b->mover || !c->isActiveAndEnabled()) continue;
        const btBroadphaseProxy* proxy = b->object->getBroadphaseHandle();
        if (!proxy) continue;
        const Vec3 lo = FromBt(proxy->m_aabbMin), hi = FromBt(proxy->m_aabbMax);
        // The first collider overwrites whatever the caller passed in. If nothing qualifies, min
        // and max are left alone and the result is false.
        min = any ? glm::min(min, lo) : lo;
        max = any ? glm::max(max, hi) : hi;
        any = true;
    }
    return any;
}

bool PhysicsWorld::CheckCapsule(const Vec3& point1, const Vec3& point2, float radius, const QueryFilter& filter) const {
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius) || radius <= 0.0f) return false;
    const Vec3 axis = point2 - point1;
    const float straight = glm::length(axis);
    btCapsuleShape shape(radius, straight);
    // The probe only carries the shape and pose into the test and lives as long as this call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(ToBt(straight > 1e-6f ? TurnUpOnto(axis / straight) : kQuatIdentity),
                                        ToBt((point1 + point2) * 0.5f)));
    return backend_->Overlaps(probe, filter);
}

void PhysicsWorld::CollectNavGeometry(std::vector<Vec3>& vertices, std::vector<int>& indices) {
    // Checks shapes as well as poses, so the bake gets meshes and sizes changed since the last
    // frame.
    SyncTransforms();
    for (Collider* c : colliders_) {
        const ColliderBody* b = c->body_.get();
        if (!b || b->inert || b->mover || c->isTrigger || c->navRole != NavRole::Static) continue;
        if (dynamic_cast<ColliderMover*>(c)) continue;
        // The built shape already includes the scale, so the matrix holds rotation and position
        // only; adding scale here would apply it twice.
        Mat4 rigid = glm::mat4_cast(b->rotation);
        rigid[3] = Vec4(b->position, 1.0f);
        b->built.AppendTriangles(rigid, vertices, indices);
    }
}

}  // namespace pf

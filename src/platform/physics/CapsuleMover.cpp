#include "platform/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrateIterations = 4;
constexpr float kPenetrationTolerance = 1e-3f;

// Collects the deepest overlap of the capsule with anything solid.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* self, const QueryFilter& f) : me(self), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = PhysicsBackend::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && PhysicsBackend::Passes(*c, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float distance = cp.getDistance();
        if (distance >= deepest) return 0;
        // The normal points from the second body towards the first.
        const btVector3 n = w0->getCollisionObject() == me ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        deepest = distance;
        push = FromBt(n);
        return 0;
    }

    const btCollisionObject* me;
    const QueryFilter& filter;
    float deepest = -kPenetrationTolerance;
    Vec3 push{0.0f};
};

}  // namespace

CapsuleMover::CapsuleMover(const PhysicsBackend& backend, const CapsuleMoveSettings& settings)
    : backend_(backend), s_(settings), shape_(settings.radius, std::max(0.0f, settings.height - 2.0f * settings.radius)) {
    filter_.ignoreTree = settings.self;
}

bool CapsuleMover::Sweep(const Vec3& from, const Vec3& motion, SweepHit& hit) const {
    btTransform a, b;
    a.setIdentity();
    b.setIdentity();
    a.setOrigin(ToBt(from));
    b.setOrigin(ToBt(from + motion));
    return backend_.Sweep(shape_, a, b, filter_, hit);
}

Vec3 CapsuleMover::Depenetrate(const Vec3& centre) const {
    Vec3 c = centre;
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCapsuleShape*>(&shape_));
    for (int i = 0; i < kDepenetrateIterations; ++i) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(ToBt(c));
        probe.setWorldTransform(t);
        OverlapCallback cb(&probe, filter_);
        const_cast<btCollisionWorld&>(backend_.world).contactTest(&probe, cb);
        if (cb.deepest >= -kPenetrationTolerance || glm::dot(cb.push, cb.push) < 1e-8f) break;
        c += glm::normalize(cb.push) * (-cb.deepest + s_.skin * 0.5f);
    }
    return c;
}

float CapsuleMover::MoveUp(Vec3& c, float distance, bool& blocked) const {
    blocked = false;
    if (distance <= 0.0f) return 0.0f;
    SweepHit hit;
    float travel = distance;
    if (Sweep(c, Vec3(0.0f, distance + s_.skin, 0.0f), hit)) {
        travel = std::max(0.0f, hit.distance - s_.skin);
        blocked = true;
    }
    c.y += travel;
    return travel;
}

void CapsuleMover::Slide(Vec3& c, const Vec3& motion, int& flags) const {
    Vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) return;
        const Vec3 dir = remaining / length;
        SweepHit hit;
        // Looking a skin further than the move keeps the gap even when it ends right at a wall.
        if (!Sweep(c, dir * (length + s_.skin), hit)) {
            c += remaining;
            return;
        }
        // Stop short so that the gap across the surface is the skin width.
        const float into = std::max(0.05f, -glm::dot(dir, hit.normal));
        const float travel = std::clamp(hit.distance - s_.skin / into, 0.0f, length);
        c += dir * travel;
        Vec3 rest = dir * (length - travel);
        const Vec3 n = hit.normal;
        if (n.y >= s_.cosSlope) {
            rest -= n * glm::dot(rest, n);  // a walkable slope: carry on along it
        } else {
            flags |= kCollidedSides;
            Vec3 flat(n.x, 0.0f, n.z);
            if (glm::dot(flat, flat) < 1e-8f) return;
            flat = glm::normalize(flat);
            rest -= flat * glm::dot(rest, flat);  // a wall: slide along it, never up it
            rest.y = 0.0f;
        }
        remaining = rest;
    }
}

bool CapsuleMover::WalkableBelow(const Vec3& point) const {
    PhysicsBackend::RayResult r;
    if (!backend_.Ray(point + Vec3(0.0f, 0.1f, 0.0f), point - Vec3(0.0f, 0.1f, 0.0f), filter_, r)) return false;
    const float len = glm::length(r.normal);
    return len > 1e-6f && r.normal.y / len >= s_.cosSlope;
}

bool CapsuleMover::Supports(const SweepHit& hit, const Vec3& centre, float startFoot, bool lifted) const {
    if (hit.normal.y >= s_.cosSlope - 1e-4f) return true;
    if (hit.normal.y < 0.05f) return false;
    // Resting on an edge (a step's rim): fine when it is no higher than a step and its top is
    // walkable; a slope of the same steepness is not.
    const float allowance = (lifted ? s_.stepOffset : 0.0f) + 2.0f * s_.skin;
    if (hit.point.y > startFoot + allowance) return false;
    Vec3 out(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
    if (glm::dot(out, out) < 1e-8f) return false;
    out = glm::normalize(out);
    return WalkableBelow(hit.point + out * 0.05f);
}

CapsuleMover::DownResult CapsuleMover::MoveDown(Vec3& c, float distance, float snap, float startFoot,
                                                bool lifted) const {
    DownResult result;
    const float reach = distance + snap;
    if (reach <= 0.0f) return result;
    SweepHit hit;
    if (!Sweep(c, Vec3(0.0f, -(reach + s_.skin), 0.0f), hit)) {
        c.y -= distance;  // nothing underneath: in the air
        return result;
    }
    const float travel = std::min(std::max(0.0f, hit.distance - s_.skin), reach);
    if (Supports(hit, c, startFoot, lifted)) {
        c.y -= travel;
        result.grounded = true;
        return result;
    }
    if (travel > distance) {
        c.y -= distance;  // only the snap reach found it, and it is too steep to stand on
        return result;
    }
    // Too steep: slide down along it.
    c.y -= travel;
    result.steep = true;
    Vec3 rest(0.0f, -(distance - travel), 0.0f);
    Vec3 n = hit.normal;
    for (int i = 0; i < 2; ++i) {
        rest -= n * glm::dot(rest, n);
        const float length = glm::length(rest);
        if (length < 1e-6f) break;
        const Vec3 dir = rest / length;
        if (!Sweep(c, dir * (length + s_.skin), hit)) {
            c += rest;
            break;
        }
        const float step = std::clamp(hit.distance - s_.skin / std::max(0.05f, -glm::dot(dir, hit.normal)), 0.0f, length);
        c += dir * step;
        if (Supports(hit, c, startFoot, lifted)) {
            result.grounded = true;
            result.steep = false;
            break;
        }
        rest = dir * (length - step);
        n = hit.normal;
    }
    return result;
}

CapsuleMover::Attempt CapsuleMover::Try(const Vec3& start, const Vec3& motion, float lift, bool wasGrounded) const {
    Attempt a;
    Vec3 c = start;
    const float up = std::max(0.0f, motion.y);
    bool blocked = false;
    const float risen = MoveUp(c, up + lift, blocked);
    if (blocked && risen < up) a.flags |= kCollidedAbove;
    const float lifted = std::max(0.0f, risen - up);  // the jump goes first, the step lift after
    const Vec3 flat(motion.x, 0.0f, motion.z);
    Slide(c, flat, a.flags);
    const float down = std::max(0.0f, -motion.y);
    const bool moving = glm::dot(flat, flat) > 1e-12f;
    // Standing on a floor, keep to it: follow steps down while walking, stay put otherwise.
    const float snap = (wasGrounded && motion.y <= 0.0f) ? (moving ? s_.stepOffset : 2.0f * s_.skin) : 0.0f;
    const float startFoot = start.y - s_.height * 0.5f;
    const DownResult d = MoveDown(c, lifted + down, snap, startFoot, lift > 0.0f);
    if (d.grounded) a.flags |= kCollidedBelow;
    a.steep = d.steep;
    a.centre = c;
    return a;
}

CapsuleMoveResult CapsuleMover::Move(const Vec3& centre, const Vec3& motion, bool wasGrounded) {
    const Vec3 start = Depenetrate(centre);
    const bool walking = motion.x * motion.x + motion.z * motion.z > 1e-12f;
    const bool tryStep = wasGrounded && walking && s_.stepOffset > 0.0f;
    Attempt a = Try(start, motion, tryStep ? s_.stepOffset : 0.0f, wasGrounded);
    // The lift carried it onto something it cannot stand on (a steep slope): walk without it.
    if (tryStep && !(a.flags & kCollidedBelow) && a.steep) a = Try(start, motion, 0.0f, wasGrounded);
    return {a.centre, a.flags};
}

}  // namespace pf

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
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* c = PhysicsBackend::ColliderOf(o);
        if (!c || !PhysicsBackend::Passes(*c, filter)) return false;
        btVector3 min, max;
        me->getCollisionShape()->getAabb(me->getWorldTransform(), min, max);
        return PhysicsBackend::BoundsMeet(*o, min, max);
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
    const float straight = std::max(0.0f, s_.height - 2.0f * s_.radius);
    const UprightCapsule upright{from - Vec3(0.0f, straight * 0.5f, 0.0f), straight, s_.radius};
    return backend_.Sweep(shape_, a, b, filter_, hit, &upright);
}

Vec3 CapsuleMover::Depenetrate(const Vec3& centre) const {
    Vec3 c = centre;
    // A capsule a little slimmer than the body: resting on a floor is no overlap.
    const float shrink = s_.skin * 0.5f;
    btCapsuleShape slim(s_.radius - shrink, std::max(0.0f, s_.height - 2.0f * s_.radius));
    btCollisionObject probe;
    probe.setCollisionShape(&slim);
    for (int i = 0; i < kDepenetrateIterations; ++i) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(ToBt(c));
        probe.setWorldTransform(t);
        OverlapCallback cb(&probe, filter_);
        const_cast<btCollisionWorld&>(backend_.world).contactTest(&probe, cb);
        if (cb.deepest >= -kPenetrationTolerance || glm::dot(cb.push, cb.push) < 1e-8f) break;
        c += glm::normalize(cb.push) * (-cb.deepest + shrink + s_.skin * 0.5f);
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

void CapsuleMover::Slide(Vec3& c, const Vec3& motion, int& flags, float stepTop, bool& lowBlock) const {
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
            lowBlock = lowBlock || hit.point.y <= stepTop;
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

bool CapsuleMover::SlideDown(Vec3& c, SweepHit hit, float travel, float budget, float startFoot, bool lifted) const {
    c.y -= travel;
    Vec3 rest(0.0f, -budget, 0.0f);
    for (int i = 0; i < 3; ++i) {
        rest -= hit.normal * glm::dot(rest, hit.normal);
        const float length = glm::length(rest);
        if (length < 1e-6f) return false;
        const Vec3 dir = rest / length;
        if (!Sweep(c, dir * (length + s_.skin), hit)) {
            c += rest;
            return false;
        }
        const float step = std::clamp(hit.distance - s_.skin / std::max(0.05f, -glm::dot(dir, hit.normal)), 0.0f, length);
        c += dir * step;
        if (Supports(hit, c, startFoot, lifted)) return true;
        rest = dir * (length - step);
    }
    return false;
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
    // Too steep to stand on: a slope, or the rim of a step being walked off. Slide down along
    // it, first as far as the snap reaches, to find the floor (the next step) beyond it.
    if (snap > 0.0f) {
        Vec3 probe = c;
        if (SlideDown(probe, hit, travel, reach - travel, startFoot, lifted)) {
            c = probe;
            result.grounded = true;
            return result;
        }
    }
    if (travel > distance) {
        c.y -= distance;  // only the snap reach found it
        return result;
    }
    result.grounded = SlideDown(c, hit, travel, distance - travel, startFoot, lifted);
    result.steep = !result.grounded;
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
    const float startFoot = start.y - s_.height * 0.5f;
    Slide(c, flat, a.flags, startFoot + s_.stepOffset + s_.skin, a.lowBlock);
    const float down = std::max(0.0f, -motion.y);
    const bool moving = glm::dot(flat, flat) > 1e-12f;
    // Standing on a floor, keep to it: follow steps down while walking, stay put otherwise.
    const float snap = (wasGrounded && motion.y <= 0.0f) ? (moving ? s_.stepOffset : 2.0f * s_.skin) : 0.0f;
    const DownResult d = MoveDown(c, lifted + down, snap, startFoot, lift > 0.0f);
    if (d.grounded) a.flags |= kCollidedBelow;
    a.steep = d.steep;
    a.centre = c;
    return a;
}

CapsuleMoveResult CapsuleMover::Move(const Vec3& centre, const Vec3& motion, bool wasGrounded) {
    const Vec3 start = Depenetrate(centre);
    const bool walking = motion.x * motion.x + motion.z * motion.z > 1e-12f;
    Attempt a = Try(start, motion, 0.0f, wasGrounded);
    // Stopped low down while walking on a floor: a step may be in the way. Try again lifted by
    // the step height, and keep that if it gets further without landing on a steep slope.
    if (wasGrounded && walking && s_.stepOffset > 0.0f && a.lowBlock) {
        const Attempt lifted = Try(start, motion, s_.stepOffset, wasGrounded);
        auto progress = [&](const Attempt& t) {
            return glm::length(Vec3(t.centre.x - start.x, 0.0f, t.centre.z - start.z));
        };
        const bool landed = (lifted.flags & kCollidedBelow) || !lifted.steep;
        if (landed && progress(lifted) > progress(a) + 1e-4f) a = lifted;
    }
    return {a.centre, a.flags};
}

}  // namespace pf

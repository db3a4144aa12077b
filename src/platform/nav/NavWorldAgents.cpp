// The agents' side of NavWorld: joining the crowd, destinations, and the walk of each step.
#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDetour.h"
#include "platform/object/SceneObject.h"

namespace pf {

using namespace nav;

namespace {

// PrepareAgent calls this on each step, so changed agent fields reach the crowd without a new
// join. A non-finite radius or height falls back to a usual size, while a non-finite speed or
// acceleration becomes 0 and the agent stays put.
dtCrowdAgentParams ParamsOf(const NavAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::max(0.05f, std::isfinite(a.radius) ? a.radius : 0.5f);
    p.height = std::max(0.1f, std::isfinite(a.height) ? a.height : 2.0f);
    p.maxAcceleration = std::isfinite(a.acceleration) ? std::max(0.0f, a.acceleration) : 0.0f;
    p.maxSpeed = std::isfinite(a.speed) ? std::max(0.0f, a.speed) : 0.0f;
    // Both ranges grow with the agent: a radius of 0.5 gives 6 here and 15 for the path
    // optimization.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// The point on the mesh under the agent: a transform at y 1.5 with a baseOffset of 1 has its feet
// at 0.5. Code that writes the transform adds baseOffset back.
Vec3 Feet(const NavAgent& a) { return a.transform().position() - Vec3(0.0f, a.baseOffset, 0.0f); }

}  // namespace

// Puts the agent into the crowd at the mesh point nearest its feet. It leaves the crowd first, so
// WarpAgent can use it for an agent that is already in. There is no return value: callers look at
// crowdIndex_ afterwards.
void NavWorld::JoinCrowd(NavAgent& a) {
    if (!detour_) return;
    LeaveCrowd(a);
    const Vec3 feet = Feet(a);
    dtPolyRef ref = 0;
    Vec3 onMesh;
    if (!Finite(feet) || !detour_->Snap(settings_, feet, kJoinDistance, ref, onMesh)) {
        if (!a.warnedOffMesh_)
            Log::Error("NavAgent '" + a.name() + "' stands off the navmesh at " + Describe(feet) + "; it waits there");
        a.warnedOffMesh_ = true;
        // Remembering this place makes PhysicsStep try again only after the transform has moved
        // more than kPlacedByCode from it.
        a.lastWritten_ = a.transform().position();
        return;
    }
    const dtCrowdAgentParams params = ParamsOf(a);
    const int index = detour_->crowd->addAgent(&onMesh.x, &params);
    if (index < 0) {
        Log::Error("NavAgent '" + a.name() + "': too many agents on the navmesh");
        return;
    }
    a.crowdIndex_ = index;
    a.warnedOffMesh_ = false;
    if (a.updatePosition) a.transform().SetPosition(onMesh + Vec3(0.0f, a.baseOffset, 0.0f));
    // Taken after the snap to the mesh, so that PrepareAgent does not mistake the snap for a move
    // by other code.
    a.lastWritten_ = a.transform().position();
}

// Tries the cheapest way first: queue the target without a crowd place, do nothing for a repeated
// one, slide the path's end for a near one, and otherwise plan a whole new path.
bool NavWorld::SetAgentDestination(NavAgent& a, const Vec3& target) {
    if (!Finite(target)) {
        Log::Error("NavAgent '" + a.name() + "': SetDestination ignored a target that is not a number");
        return false;
    }
    if (a.crowdIndex_ < 0 || !detour_) {
        // Carried out once the agent stands on a navmesh; true while that mesh is still to come.
        a.queued_ = true;
        a.queuedTarget_ = target;
        if (!detour_ && !buildTried_) return true;
        if (!detour_ && !a.warnedOffMesh_) {
            Log::Error("NavAgent '" + a.name() + "': the level has no navmesh to walk on");
            a.warnedOffMesh_ = true;
        }
        return false;
    }
    a.queued_ = false;
    dtCrowdAgent* ag = detour_->crowd->getEditableAgent(a.crowdIndex_);
    // After ResetAgentPath the crowd's target state is no longer valid, so a request for the same
    // place is planned again.
    const bool following = a.hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
    // Asked again for the same place (a chase asks every step): nothing to do.
    if (following && glm::length(target - a.lastRequest_) < kSameTarget) return true;
    dtPolyRef endRef = 0;
    Vec3 end;
    if (!detour_->Snap(settings_, target, kInfiniteDistance, endRef, end)) {
        Log::Error("NavAgent '" + a.name() + "': no point of the navmesh near the destination " + Describe(target));
        return false;
    }
    // Keeps the target as asked for, not the snapped point. A target hovering 1 above the floor
    // would otherwise never match its own last request.
    a.lastRequest_ = target;
    // A target that moved a little: slide the path's end after it; plan afresh now and then.
    if (following && a.sincePlan_ < kReplanInterval && glm::length(end - a.destination_) < kNearTarget &&
        !ag->partial) {
        // The slide stays on the mesh surface and may stop short of `end`, so the target, its
        // polygon and destination_ are all read back from the corridor.
        ag->corridor.moveTargetPosition(&end.x, detour_->query, &detour_->filter());
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        a.destination_ = ToVec(ag->corridor.getTarget());
        return true;
    }
    a.sincePlan_ = 0.0f;
    const dtNavMeshQuery& q = *detour_->query;
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    // The path has to begin at the polygon the agent stands on, because the corridor keeps the
    // agent's current position in its first polygon.
    const dtPolyRef startRef = ag->corridor.getFirstPoly();
    if (dtStatusFailed(q.findPath(startRef, endRef, ag->npos, &end.x, &detour_->filter(), path, &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    // Unreachable: walk to the reachable point nearest to it.
    const bool partial = path[count - 1] != endRef;
    // `end` moves onto the last polygon found, so that the corridor's target lies inside the
    // corridor.
    if (partial) q.closestPointOnPoly(path[count - 1], &end.x, &end.x, nullptr);
    // The whole path is found at once, so the crowd never has to plan it over several steps.
    ag->corridor.setCorridor(&end.x, path, count);
    // These fields describe a finished plan: a valid target, no replan wanted and no request in
    // the crowd's path queue. The next crowd update then follows the corridor at once.
    ag->targetRef = path[count - 1];
    dtVcopy(ag->targetPos, &end.x);
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->partial = partial;
    // This is the reachable end, so RemainingDistance can run down to zero even when the requested
    // target cannot be reached.
    a.destination_ = end;
    a.hasDestination_ = true;
    return true;
}

// `position` is where the feet go. The transform is moved first because JoinCrowd reads the feet
// from it.
bool NavWorld::WarpAgent(NavAgent& a, const Vec3& position) {
    if (!Finite(position)) {
        Log::Error("NavAgent '" + a.name() + "': Warp ignored a position that is not a number");
        return false;
    }
    a.transform().SetPosition(position + Vec3(0.0f, a.baseOffset, 0.0f));
    if (!detour_) {
        a.lastWritten_ = a.transform().position();
        return false;
    }
    JoinCrowd(a);
    if (a.crowdIndex_ < 0) return false;
    // The newly added crowd agent has no target yet, so this plans a full path from the new place.
    if (a.hasDestination_) SetAgentDestination(a, a.destination_);
    return true;
}

void NavWorld::ResetAgentPath(NavAgent& a) {
    if (detour_ && a.crowdIndex_ >= 0) detour_->crowd->resetMoveTarget(a.crowdIndex_);
}

// Adds up the legs through the corners the crowd has found ahead: 3 to the first corner and 4 on
// to the end give 7. Without a crowd place it is the straight line to the destination.
float NavWorld::RemainingDistance(const NavAgent& a) const {
    if (!a.hasDestination_) return 0.0f;
    if (!detour_ || a.crowdIndex_ < 0) return glm::length(a.destination_ - Feet(a));
    const dtCrowdAgent* ag = detour_->crowd->getAgent(a.crowdIndex_);
    Vec3 at = ToVec(ag->npos);
    float distance = 0.0f;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 corner = ToVec(&ag->cornerVerts[i * 3]);
        distance += glm::length(corner - at);
        at = corner;
    }
    // The crowd keeps only the next few corners. When the last of them is not the path's end, the
    // rest is counted as a straight line, so a long winding path reads too short.
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        distance += glm::length(a.destination_ - at);
    return distance;
}

void NavWorld::PrepareAgent(NavAgent& a) {
    // Placed by code since the last step: start from there.
    if (a.updatePosition && glm::length(a.transform().position() - a.lastWritten_) > kPlacedByCode)
        WarpAgent(a, Feet(a));
    // Tested after the warp, which can leave the agent without a crowd place.
    if (a.crowdIndex_ < 0) return;
    dtCrowdAgent* ag = detour_->crowd->getEditableAgent(a.crowdIndex_);
    dtCrowdAgentParams params = ParamsOf(a);
    // Steering round other agents costs; only pay for it with one nearby.
    if (ag->nneis > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (a.isStopped) params.maxSpeed = 0.0f;
    if (a.hasDestination_ && a.stoppingDistance > 0.0f && RemainingDistance(a) <= a.stoppingDistance)
        params.maxSpeed = 0.0f;
    detour_->crowd->updateAgentParameters(a.crowdIndex_, &params);
    // The speed is a cap that holds at once; stopping halts on the spot.
    const float v = dtVlen(ag->vel);
    if (v > params.maxSpeed) dtVscale(ag->vel, ag->vel, params.maxSpeed > 0.0f ? params.maxSpeed / v : 0.0f);
}

// Takes the crowd's new position, cuts the move short at physics obstacles, then writes velocity,
// position and heading to the agent. `before` must be the crowd position from just ahead of the
// update.
void NavWorld::MoveAgent(NavAgent& a, float step, const Vec3& before) {
    if (a.crowdIndex_ < 0) {
        a.velocity_ = Vec3(0.0f);
        return;
    }
    dtCrowdAgent* ag = detour_->crowd->getEditableAgent(a.crowdIndex_);
    dtNavMeshQuery* q = detour_->query;
    // Moves the corridor along with the agent, since changing npos alone would leave the two out
    // of step. The corridor may adjust the point, so npos is read back from it.
    auto holdAt = [&](const Vec3& p) {
        Vec3 target = p;
        ag->corridor.movePosition(&target.x, q, &detour_->filter());
        dtVcopy(ag->npos, ag->corridor.getPos());
        dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    };
    // Other agents can push one aside in the crowd update even at a maxSpeed of 0, so a stopped
    // agent is put back.
    if (a.isStopped) holdAt(before);
    Vec3 after = ToVec(ag->npos);
    // Closed doors and other obstacles are solid to agents where they stand now.
    const Vec3 motion = after - before;
    const float length = glm::length(motion);
    PhysicsWorld* physics = PhysicsWorld::Current();
    const float r = std::max(0.05f, a.radius);
    // At least two radii, so the capsule's upper sphere centre is never below the lower one. With
    // radius 0.5 and height 2 the centres lie 0.5 and 1.5 above the feet.
    const float h = std::max(2.0f * r, a.height);
    const Vec3 reach(r + 0.05f, 0.05f, r + 0.05f);
    if (length > 1e-6f && physics &&
        physics->ObstacleWithin(glm::min(before, after) - reach, glm::max(before, after) + reach + Vec3(0.0f, h, 0.0f))) {
        QueryFilter obstacles;
        obstacles.obstaclesOnly = true;
        obstacles.ignoreTree = &a.object();
        const Vec3 low(0.0f, r, 0.0f), high(0.0f, h - r, 0.0f);
        // An agent that a door closed on may walk out of it; otherwise the door holds it.
        if (!physics->CheckCapsule(before + low, before + high, r, obstacles)) {
            SweepHit hit;
            if (physics->CapsuleCast(before + low, before + high, r, motion, length, hit, obstacles)) {
                // Stops kObstacleGap short of the hit; a hit nearer than that gap leaves the agent
                // at `before`.
                holdAt(before + motion / length * std::max(0.0f, hit.distance - kObstacleGap));
                after = ToVec(ag->npos);
            } else if (physics->CheckCapsule(after + low, after + high, r, obstacles)) {
                // The sweep met nothing, yet the capsule overlaps an obstacle at its end, so the
                // whole move is undone.
                holdAt(before);
                after = before;
            }
        }
    }
    // Measured from the move that remained, so an agent held by a door reports no velocity.
    a.velocity_ = step > 0.0f ? (after - before) / step : Vec3(0.0f);
    if (a.updatePosition) {
        a.transform().SetPosition(after + Vec3(0.0f, a.baseOffset, 0.0f));
        a.lastWritten_ = a.transform().position();
    }
    const Vec3 flat(a.velocity_.x, 0.0f, a.velocity_.z);
    if (a.updateRotation && glm::length(flat) > 0.1f) {
        // Heading 0 faces +z and 90 faces +x, hence x before z.
        const float heading = std::atan2(flat.x, flat.z) * Mathf::kRad2Deg;
        Vec3 euler = a.transform().eulerAngles();
        // An angularSpeed of 120 and a step of 0.02 allow 2.4 degrees, so a 20 degree difference
        // closes over several steps.
        const float turn = std::max(0.0f, a.angularSpeed) * step;
        euler.y += std::clamp(Mathf::DeltaAngle(euler.y, heading), -turn, turn);
        a.transform().SetEulerAngles(euler);
    }
}

// Runs in fixed phases: mesh, late joins, preparing every agent, one crowd update, then moving
// every agent. The crowd update moves all agents together, so their parameters must be set before
// it.
void NavWorld::PhysicsStep(float step) {
    AdoptExisting();
    if (!detour_ && !buildTried_ && !agents_.empty()) Build();
    // A copy, so that `agents` and `before` keep matching indices even if agents_ changes during
    // the step.
    const std::vector<NavAgent*> agents = agents_;
    if (!detour_) {
        for (NavAgent* a : agents) a->velocity_ = Vec3(0.0f);
        return;
    }
    // An agent left off the mesh tries again once something moves it.
    for (NavAgent* a : agents)
        if (a->crowdIndex_ < 0 && glm::length(a->transform().position() - a->lastWritten_) > kPlacedByCode) {
            JoinCrowd(*a);
            if (a->crowdIndex_ >= 0 && a->queued_) SetAgentDestination(*a, a->queuedTarget_);
        }
    for (NavAgent* a : agents) a->sincePlan_ += step;
    std::vector<Vec3> before(agents.size(), Vec3(0.0f));
    for (std::size_t i = 0; i < agents.size(); ++i) {
        PrepareAgent(*agents[i]);
        // Read after PrepareAgent, because a warp there would otherwise count as walked motion.
        if (agents[i]->crowdIndex_ >= 0) before[i] = ToVec(detour_->crowd->getAgent(agents[i]->crowdIndex_)->npos);
    }
    detour_->crowd->update(step, nullptr);
    for (std::size_t i = 0; i < agents.size(); ++i) MoveAgent(*agents[i], step, before[i]);
}

}  // namespace pf

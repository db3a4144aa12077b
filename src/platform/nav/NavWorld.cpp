/*
 * Owns the level's navigation mesh and the list of agents that walk on it. When a scene loads, it
 * takes in agents enabled earlier and, if there are agents or authored settings, bakes a mesh from
 * the physics world's geometry and sets up a Detour query and crowd over it. Agents stay
 * registered while the mesh is cleared or replaced, and rejoin the crowd after a build. A
 * crowdIndex_ is valid only for the present detour_, so dropping that must reset it to -1.
 */
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDetour.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/runtime/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace pf {

using namespace nav;

NavWorld::NavWorld(NavBuildSettings defaults) : defaults_(defaults), settings_(defaults) {}

NavWorld::~NavWorld() {
    // Agents may outlive the service; with world_ null their OnDisable no longer calls into it.
    for (NavAgent* a : agents_) {
        a->world_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

NavWorld* NavWorld::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<NavWorld>() : nullptr;
}

bool NavWorld::hasNavMesh() const { return detour_ != nullptr; }

void NavWorld::AdoptExisting() {
    if (adopted_) return;
    adopted_ = true;
    Runtime* rt = Runtime::CurrentOrNull();
    // Only the service that the runtime hands out may claim agents.
    if (!rt || rt->Find<NavWorld>() != this) return;
    // Agents enabled before this service existed.
    for (NavAgent* a : rt->world().FindComponents<NavAgent>())
        if (a->isActiveAndEnabled() && !a->world_) Register(*a);
}

bool NavWorld::Build() {
    NavBuildSettings s = defaults_;
    if (Runtime* rt = Runtime::CurrentOrNull())
        if (const auto* authored = rt->world().FindComponent<NavMeshSettings>()) s = authored->settings();
    return Build(s);
}

bool NavWorld::Build(const NavBuildSettings& settings) {
    AdoptExisting();
    buildTried_ = true;
    Clear();
    // Clear has just reset the flag; it is set again so that a build that fails below still counts
    // as tried.
    buildTried_ = true;
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics) {
        Log::Error("Navmesh: there is no physics world to build it from");
        return false;
    }
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    physics->CollectNavGeometry(vertices, indices);
    NavMeshStats stats;
    dtNavMesh* mesh = BakeNavMesh(vertices, indices, settings, stats);
    // The old mesh is already gone, so after a failure there is none and the agents stay off it.
    if (!mesh) return false;
    // Takes ownership of the mesh, so the early return below frees it together with the query and
    // crowd.
    auto d = std::make_unique<Detour>();
    d->mesh = mesh;
    d->query = dtAllocNavMeshQuery();
    d->crowd = dtAllocCrowd();
    // The largest agent radius the crowd allows is twice the baked one, but at least 1 m: 0.3
    // gives 1, 0.8 gives 1.6.
    if (!d->query || dtStatusFailed(d->query->init(mesh, kQueryNodes)) || !d->crowd ||
        !d->crowd->init(kMaxAgents, std::max(0.5f, settings.agentRadius) * 2.0f, mesh)) {
        Log::Error("Navmesh: Detour could not set up its queries");
        return false;
    }
    detour_ = std::move(d);
    settings_ = settings;
    polygons_ = stats.polygons;
    Log::Info("Navmesh built: " + std::to_string(stats.polygons) + " polygons over " + std::to_string(stats.gridWidth) +
              " x " + std::to_string(stats.gridHeight) + " cells");
    // A copy, so that the loop stays valid if agents_ changes during the calls.
    const std::vector<NavAgent*> agents = agents_;
    for (NavAgent* a : agents) {
        JoinCrowd(*a);
        if (a->crowdIndex_ < 0) continue;
        // A request still waiting goes before the old destination. Either way the path is planned
        // anew, as the old mesh's polygons no longer exist.
        if (a->queued_) SetAgentDestination(*a, a->queuedTarget_);
        else if (a->hasDestination_) SetAgentDestination(*a, a->destination_);
    }
    return true;
}

void NavWorld::Clear() {
    // The agents keep their registration and destinations, but their crowd slots vanish with
    // detour_.
    for (NavAgent* a : agents_) a->crowdIndex_ = -1;
    detour_.reset();
    polygons_ = 0;
    buildTried_ = false;
}

void NavWorld::SceneUnloading() { Clear(); }

std::vector<NavWorld::Polygon> NavWorld::Polygons() const {
    std::vector<Polygon> out;
    if (!detour_) return out;
    const dtNavMesh& mesh = *detour_->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            // Leaves out off-mesh connections, which have no surface.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            Polygon p;
            for (int j = 0; j < poly.vertCount; ++j) {
                p.corners.push_back(ToVec(&tile->verts[poly.verts[j] * 3]));
                // An edge on the tile's border joins only where a link to a neighbour tile exists.
                bool joined = poly.neis[j] != 0 && !(poly.neis[j] & DT_EXT_LINK);
                for (unsigned k = poly.firstLink; !joined && k != DT_NULL_LINK; k = tile->links[k].next)
                    joined = tile->links[k].edge == j;
                // open[j] belongs to the edge from corner j to the next, the last one running back
                // to corner 0.
                p.open.push_back(!joined);
            }
            out.push_back(std::move(p));
        }
    }
    return out;
}

void NavWorld::SceneLoaded(int) {
    // Must come first: agents_ would otherwise lack agents enabled before this service existed,
    // and the mesh might not be built.
    AdoptExisting();
    Runtime* rt = Runtime::CurrentOrNull();
    const bool wanted = !agents_.empty() || (rt && rt->world().FindComponent<NavMeshSettings>());
    if (wanted) Build();
}

bool NavWorld::SamplePosition(const Vec3& point, float maxDistance, Vec3& onMesh) const {
    if (!detour_ || !Finite(point)) return false;
    dtPolyRef ref = 0;
    // The distance is measured from the floor found below the point, if there is one, not from the
    // point itself. onMesh can be written even when the result is false.
    return detour_->Snap(settings_, point, maxDistance, ref, onMesh);
}

bool NavWorld::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (!detour_ || !Finite(from) || !Finite(to)) return false;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start, end;
    // The start must be within 4 m of the mesh, while the target gets kInfiniteDistance as its
    // limit.
    if (!detour_->Snap(settings_, from, kJoinDistance, startRef, start)) return false;
    if (!detour_->Snap(settings_, to, kInfiniteDistance, endRef, end)) return false;
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    const dtNavMeshQuery& q = *detour_->query;
    if (dtStatusFailed(q.findPath(startRef, endRef, &start.x, &end.x, &detour_->filter(), path, &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    // When the target cannot be reached, findPath still gives a path to the polygon nearest to it.
    // The end is then moved onto that last polygon, so the corners stop at a reachable point.
    if (path[count - 1] != endRef) q.closestPointOnPoly(path[count - 1], &end.x, &end.x, nullptr);
    std::vector<float> points(kMaxPathPolys * 3);
    int n = 0;
    q.findStraightPath(&start.x, &end.x, path, count, points.data(), nullptr, nullptr, &n, kMaxPathPolys);
    // The first corner is the snapped start, not the first turn.
    for (int i = 0; i < n; ++i) corners.push_back(ToVec(&points[i * 3]));
    return !corners.empty();
}

void NavWorld::Register(NavAgent& agent) {
    // A second registration does nothing, so an agent is never listed twice.
    if (agent.world_ == this) return;
    agent.world_ = this;
    agent.crowdIndex_ = -1;
    agent.lastWritten_ = agent.transform().position();
    agents_.push_back(&agent);
    if (detour_) {
        JoinCrowd(agent);
        // A destination kept from before the agent was disabled is taken up again.
        if (agent.crowdIndex_ >= 0 && agent.hasDestination_) SetAgentDestination(agent, agent.destination_);
    }
}

void NavWorld::Unregister(NavAgent& agent) {
    if (agent.world_ != this) return;
    LeaveCrowd(agent);
    std::erase(agents_, &agent);
    agent.world_ = nullptr;
}

void NavWorld::LeaveCrowd(NavAgent& agent) {
    // After Clear the index is already -1, so no slot of a vanished crowd is removed.
    if (agent.crowdIndex_ >= 0 && detour_) detour_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

}  // namespace pf

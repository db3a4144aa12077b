#pragma once
#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/object/Subsystem.h"

namespace pf {

class NavAgent;

// The navigation service: the level's navigation mesh and the agents walking on it. The mesh is
// baked (Recast) from the static solid colliders of the physics world when a scene loads (if it
// has a NavMeshSettings component or agents), on the first physics step an agent needs it, or on
// demand with Build(). Agents (Detour) move on every physics step; add this service before the
// PhysicsWorld so that touches are judged where the agents stand after the step.
class NavWorld : public Subsystem {
public:
    explicit NavWorld(NavBuildSettings defaults = {});
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    static NavWorld* Current();

    // Bakes the mesh from the current colliders with the scene's NavMeshSettings (or the
    // defaults); false (after logging why) when nothing walkable comes out.
    bool Build();
    bool Build(const NavBuildSettings& settings);
    void Clear();
    bool hasNavMesh() const;
    int polygonCount() const { return polygons_; }
    const NavBuildSettings& settings() const { return settings_; }

    // The nearest point of the mesh to `point` (searching down from it first) within maxDistance.
    bool SamplePosition(const Vec3& point, float maxDistance, Vec3& onMesh) const;
    // One walkable polygon of the mesh: its corners in order and, per edge (corner i to i + 1),
    // whether no other polygon joins it there (the walkable area ends at that edge).
    struct Polygon {
        std::vector<Vec3> corners;
        std::vector<bool> open;
    };
    // Every walkable polygon of the mesh (none without one), for checks of a level's floors.
    std::vector<Polygon> Polygons() const;
    // The corners of the path from one point to another; the path ends at the nearest reachable
    // point when the target cannot be reached. False when either end is off the mesh.
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    void PhysicsStep(float step) override;
    void SceneUnloading() override;
    void SceneLoaded(int sceneIndex) override;

    // Engine side: agents join while enabled.
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    bool SetAgentDestination(NavAgent& agent, const Vec3& target);
    bool WarpAgent(NavAgent& agent, const Vec3& position);
    void ResetAgentPath(NavAgent& agent);
    float RemainingDistance(const NavAgent& agent) const;

private:
    struct Detour;

    void AdoptExisting();
    void JoinCrowd(NavAgent& agent);
    void LeaveCrowd(NavAgent& agent);
    void MoveAgent(NavAgent& agent, float step, const Vec3& before);
    void PrepareAgent(NavAgent& agent);

    NavBuildSettings defaults_;
    NavBuildSettings settings_;
    std::unique_ptr<Detour> detour_;
    std::vector<NavAgent*> agents_;
    int polygons_ = 0;
    bool buildTried_ = false;
    bool adopted_ = false;
};

}  // namespace pf

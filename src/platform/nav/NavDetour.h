#pragma once
// Private to the navigation module: the Detour objects behind NavWorld.
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"

namespace pf {
namespace nav {

constexpr int kMaxAgents = 64;
constexpr int kMaxPathPolys = 256;
constexpr int kQueryNodes = 4096;
constexpr float kJoinDistance = 4.0f;       // how far off the mesh an agent may stand and still join it
constexpr float kObstacleGap = 0.005f;      // an agent stops this close to a closed door
constexpr float kPlacedByCode = 1e-3f;      // a position change this large was made by someone else
constexpr float kSameTarget = 0.02f;        // a destination this close to the last one asked for is the same
constexpr float kNearTarget = 1.0f;         // a destination moved this little keeps its path
constexpr float kReplanInterval = 0.5f;     // seconds between full plans while a target keeps moving

inline bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// "(x, y, z)"; appended piece by piece (g++ 12 warns wrongly about "literal" + string at -O2).
inline std::string Describe(const Vec3& v) {
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ", ";
    text += std::to_string(v.z);
    text += ")";
    return text;
}

inline Vec3 ToVec(const float* p) { return Vec3(p[0], p[1], p[2]); }

}  // namespace nav

struct NavWorld::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;

    ~Detour() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    const dtQueryFilter& filter() const { return *crowd->getFilter(0); }

    // The nearest polygon to a point, looking straight down from it first (so that a point
    // above a floor lands on that floor, not on a nearby box top), then ever wider around it.
    bool Snap(const NavBuildSettings& s, const Vec3& p, float maxDistance, dtPolyRef& ref, Vec3& out) const {
        Vec3 q = p;
        if (PhysicsWorld* physics = PhysicsWorld::Current()) {
            RaycastHit hit;
            QueryFilter level;
            level.levelOnly = true;
            if (physics->Raycast(p + Vec3(0.0f, 0.05f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), s.agentHeight + 1.0f, hit, level))
                q = hit.point;
        }
        float reach = std::max(0.5f, s.agentRadius * 2.0f);
        for (int i = 0; i < 8; ++i, reach *= 4.0f) {
            const float extents[3] = {reach, std::max(1.0f, reach * 0.5f), reach};
            float nearest[3];
            dtPolyRef found = 0;
            if (dtStatusSucceed(query->findNearestPoly(&q.x, extents, &filter(), &found, nearest)) && found) {
                out = nav::ToVec(nearest);
                ref = found;
                return glm::length(out - q) <= maxDistance;
            }
            if (reach > maxDistance) break;
        }
        return false;
    }
};

}  // namespace pf

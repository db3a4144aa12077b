#pragma once
// Private to the navigation module: the Recast bake.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/nav/NavMeshSettings.h"

class dtNavMesh;

namespace pf {

struct NavMeshStats {
    int polygons = 0;
    int vertices = 0;
    int gridWidth = 0;
    int gridHeight = 0;
};

// Bakes world-space triangles (faces clockwise seen from above for floors) into a single-tile
// Detour navigation mesh. nullptr (after logging why) when nothing walkable comes out.
dtNavMesh* BakeNavMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                       const NavBuildSettings& settings, NavMeshStats& stats);

}  // namespace pf

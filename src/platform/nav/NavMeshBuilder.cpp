/*
 * Turns level triangles into a Detour navigation mesh. BakeNavMesh first looks for the same input
 * in its cache; otherwise BakeTile runs the Recast steps (voxels, walkable spans, regions,
 * contours, polygons) and gives the bytes of one tile, and MeshOfTile builds a mesh over a copy of
 * them. The steps depend on their order, as each consumes the result of the one before. The cached
 * bytes are never lent to a mesh, so a mesh can be freed without touching the cache.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/nav/NavBakeCache.h"

namespace pf {
namespace {

// At the default cell size of 0.2 m this is a square about 819 m on a side.
constexpr long kMostCells = 4096L * 4096L;  // a bigger grid means a mistake in the level, not a level
constexpr unsigned short kWalkableFlag = 1;

// Sends Recast's own complaints to our log.
class BakeContext : public rcContext {
public:
    BakeContext() : rcContext(false) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error(std::string("Navmesh: ") + msg);
    }
};

// Recast objects must go back through their own free functions; the pointer type picks the right
// one, and any early return in BakeTile releases what was built so far.
struct Deleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Deleter>;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Sane(const NavBuildSettings& s) {
    // An infinite cell size would pass the comparisons below, and the slope is not compared at
    // all, so each value is first checked for being finite.
    for (float v : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight})
        if (!std::isfinite(v)) return false;
    return s.cellSize > 0.01f && s.cellHeight > 0.01f && s.agentHeight > 0.0f && s.agentRadius >= 0.0f &&
           s.agentMaxClimb >= 0.0f;
}

// Turns metres into whole cells, rounding so that the mesh never promises more room than the agent
// has: height and radius round up, climb rounds down. With the defaults the height is 20 cells,
// the climb 4, and the radius 0.5 / 0.2 = 2.5 becomes 3, which is 0.6 m.
rcConfig MakeConfig(const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    // Sane checks the slope only for being finite, so its range is enforced here.
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    // Recast accepts no walkable height below 3 cells.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: 64 cells of 0.2 m are 2.56 square metres.
    cfg.minRegionArea = 8 * 8;     // smaller islands (box tops, mostly) are dropped
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

// The Recast bake down to the bytes of one Detour tile; false (after logging why) when nothing
// walkable comes out.
bool BakeTile(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const NavBuildSettings& settings,
              NavMeshStats& stats, std::vector<unsigned char>& tile) {
    if (!Sane(settings)) {
        Log::Error("Navmesh: the bake settings are out of range (cell sizes must be above 1 cm)");
        return false;
    }
    // Triangles with broken vertices are left out.
    std::vector<int> tris;
    tris.reserve(indices.size());
    const int nverts = static_cast<int>(vertices.size());
    // One or two indices left over at the end are ignored: 8 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        bool ok = true;
        // The range tests come before the lookup, so a bad index is never used to read a vertex.
        // Kept indices are not renumbered, because the vertex array is passed on whole.
        for (int k = 0; k < 3; ++k) ok = ok && indices[i + k] >= 0 && indices[i + k] < nverts && Finite(vertices[indices[i + k]]);
        if (ok) tris.insert(tris.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    const int ntris = static_cast<int>(tris.size() / 3);
    if (ntris == 0) {
        Log::Error("Navmesh: the level has no solid geometry to build from");
        return false;
    }
    // A kept triangle proves that there is at least one vertex. Recast reads the array as plain
    // floats, which needs Vec3 to have no padding.
    const float* verts = &vertices[0].x;
    static_assert(sizeof(Vec3) == 3 * sizeof(float));

    BakeContext ctx;
    rcConfig cfg = MakeConfig(settings);
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    stats.gridWidth = cfg.width;
    stats.gridHeight = cfg.height;
    // Checked before the heightfield is allocated, as its size grows with the product of both
    // sides.
    if (static_cast<long>(cfg.width) * cfg.height > kMostCells) {
        Log::Error("Navmesh: the level spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                   " cells, too many to bake; is something placed far away?");
        return false;
    }

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    // Triangles start as unwalkable, and only those facing up within the slope limit are marked.
    // The others are still rasterized, so walls and steep faces remain as obstacles.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
        return false;
    // This filter adds walkable spans, such as low kerbs within climbing height of the floor. It
    // runs first so that the next two can still take away those at ledges or without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    // The compact form replaces the solid one, which is freed early to keep the peak memory down.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so that its centre
    // can stand anywhere on the mesh. This must precede the regions, which are formed from what is
    // left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // rcBuildRegions needs this distance field.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    Owned<rcContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
    Owned<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
    Owned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    if (pmesh->npolys == 0) {
        Log::Error("Navmesh: the level has no walkable floor for agents " + std::to_string(settings.agentRadius) +
                   " m wide and " + std::to_string(settings.agentHeight) + " m tall");
        return false;
    }
    // Detour's filter passes over polygons that share no flag with its include mask, so a polygon
    // left at 0 could not be walked on.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in metres, unlike their namesakes in cfg, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("Navmesh: the baked mesh is too large for one tile (" + std::to_string(pmesh->nverts) +
                   " vertices); use a larger cell size");
        return false;
    }
    // Copied out so that Detour's buffer can go back to Detour's own allocator at once.
    tile.assign(data, data + size);
    dtFree(data);
    stats.polygons = pmesh->npolys;
    stats.vertices = pmesh->nverts;
    return true;
}

// A Detour mesh of its own over a copy of the tile.
dtNavMesh* MeshOfTile(const std::vector<unsigned char>& tile) {
    // With DT_TILE_FREE_DATA the mesh takes over this buffer and releases it by dtFree, so it must
    // come from dtAlloc. Detour also writes links into it, which is another reason not to share
    // the cached bytes.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!data || !mesh) {
        // Either pointer may be null here; both free functions accept that.
        dtFree(data);
        dtFreeNavMesh(mesh);
        Log::Error("Navmesh: Detour refused the baked mesh");
        return nullptr;
    }
    std::copy(tile.begin(), tile.end(), data);
    if (dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh);  // frees the tile's data too
        Log::Error("Navmesh: Detour refused the baked mesh");
        return nullptr;
    }
    return mesh;
}

}  // namespace

dtNavMesh* BakeNavMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                       const NavBuildSettings& settings, NavMeshStats& stats) {
    // One cache for the whole program, so it outlasts the level and the NavWorld that asked. It
    // has no lock: bakes must not run at the same time on several threads.
    static NavBakeCache cache;
    stats = {};
    if (const NavBakeCache::Entry* kept = cache.Find(vertices, indices, settings)) {
        stats = kept->stats;
        // Each hit makes a new mesh, which the caller owns and must free.
        return MeshOfTile(kept->data);
    }
    std::vector<unsigned char> tile;
    if (!BakeTile(vertices, indices, settings, stats, tile)) return nullptr;
    dtNavMesh* mesh = MeshOfTile(tile);
    // Only a bake that Detour accepted is kept; a failed one is tried afresh next time. MeshOfTile
    // has made its own copy, so the tile can be moved.
    if (mesh) cache.Keep({vertices, indices, settings, stats, std::move(tile)});
    return mesh;
}


}  // namespace pf

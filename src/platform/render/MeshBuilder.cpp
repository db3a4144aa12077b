/*
 * Generates the built-in solids as indexed triangle lists. Flat shapes are put together from
 * AddFace grids, the sphere and capsule from AddRoundBody, and the cylinder from its own side
 * strip and two fans. The helpers append to the mesh they are given and take their base index from
 * its current vertex count, so several faces can share one mesh. The public builders end in
 * Finish, directly or through another overload, because the bounds are not known before Apply has
 * run.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace pf {
namespace {

std::uint32_t Add(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Corners bottom-left, top-left, top-right, bottom-right as seen from the front.
void AddQuad(Mesh& m, std::uint32_t bl, std::uint32_t tl, std::uint32_t tr, std::uint32_t br) {
    // Both triangles share the diagonal from bl to tr and run clockwise from the front. Passing
    // the corners in another rotational direction would turn the quad's front to the other side.
    m.indices.insert(m.indices.end(), {bl, tl, tr, bl, tr, br});
}

// A unit face with outward normal n and up direction v, centred at `center`, as a grid of
// across x up cells.
void AddFace(Mesh& m, const Vec3& center, const Vec3& n, const Vec3& v, int across = 1, int up = 1) {
    // Right as seen by a viewer facing the front, in left-handed axes: n = -Z with v = +Y gives r
    // = +X.
    const Vec3 r = glm::cross(v, -n);
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int j = 0; j <= up; ++j)
        for (int i = 0; i <= across; ++i) {
            const float s = static_cast<float>(i) / across, t = static_cast<float>(j) / up;
            Add(m, center + r * (s - 0.5f) + v * (t - 0.5f), n, {s, t});
        }
    const auto row = static_cast<std::uint32_t>(across + 1);
    for (int j = 0; j < up; ++j)
        for (int i = 0; i < across; ++i) {
            // Vertices lie row by row, bottom to top. With across = 2 and up = 1 a row has 3
            // vertices, so cell (1, 0) uses first + 1, + 4, + 5 and + 2.
            const std::uint32_t bl = first + j * row + i;
            AddQuad(m, bl, bl + row, bl + row + 1, bl + 1);
        }
}

// A unit direction in the XZ plane: phi 0 is +Z and a quarter turn is +X, which is clockwise seen
// from above.
Vec3 Around(float phi) { return {std::sin(phi), 0.0f, std::cos(phi)}; }

// Latitude-longitude body: rings from the bottom pole to the top; `stretch` moves the upper half
// up and the lower half down (a capsule's straight middle).
void AddRoundBody(Mesh& m, int segments, int rings, float radius, float stretch) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    const int half = rings / 2;
    // A stretched body has one ring more, because the middle ring is emitted twice, once for each
    // half. With 16 rings, ring 8 and ring 9 both have r = 8 and theta 0, but sit at y = -stretch
    // and +stretch; the quads between them form the straight wall. An even ring count puts that
    // pair on the equator.
    for (int ring = 0; ring <= rings + (stretch > 0 ? 1 : 0); ++ring) {
        const bool upper = stretch > 0 ? ring > half : ring * 2 >= rings;
        const int r = stretch > 0 && upper ? ring - 1 : ring;
        const float theta = -Mathf::kPi / 2 + Mathf::kPi * r / rings;
        const float y = std::sin(theta) * radius + (upper ? stretch : -stretch);
        // The last column repeats the first position with u = 0 instead of 1; sharing the vertices
        // would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * Mathf::kPi * s / segments;
            const Vec3 n = Around(phi) * std::cos(theta) + Vec3(0, std::sin(theta), 0);
            Add(m, Vec3(n.x * radius, y, n.z * radius), n,
                {1.0f - static_cast<float>(s) / segments, static_cast<float>(ring) / (rings + (stretch > 0 ? 1 : 0))});
        }
    }
    const int rowCount = rings + (stretch > 0 ? 1 : 0);
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rowCount; ++ring)
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t lo = first + ring * row + s, hi = lo + row;
            AddQuad(m, lo + 1, hi + 1, hi, lo);  // larger phi is to the viewer's left
        }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
    m->Apply();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box() { return Box(IVec3(1)); }

std::shared_ptr<Mesh> MeshBuilder::Box(IVec3 seg) {
    seg = glm::max(seg, IVec3(1));
    // Cells across and up for each pair of opposite faces: segments (4, 3, 2) give (2, 3) on the X
    // faces, (4, 3) on the Z faces and (4, 2) on the Y faces.
    const IVec2 side(seg.z, seg.y), front(seg.x, seg.y), top(seg.x, seg.z);
    return Box(std::array<IVec2, 6>{side, side, front, front, top, top});
}

std::shared_ptr<Mesh> MeshBuilder::Box(const std::array<IVec2, 6>& faceSegments) {
    static const Vec3 kNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
    static const Vec3 kUps[6] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    auto m = std::make_shared<Mesh>();
    for (int f = 0; f < 6; ++f) {
        // At least one cell each way, since AddFace divides by both counts. Faces share no
        // vertices, so the edges stay hard: the plain box has 24 vertices and 36 indices.
        const IVec2 seg = glm::max(faceSegments[f], IVec2(1));
        AddFace(*m, kNormals[f] * 0.5f, kNormals[f], kUps[f], seg.x, seg.y);
    }
    m->solidName = "box";
    return Finish(m);
}

std::shared_ptr<Mesh> MeshBuilder::Plane(IVec2 seg) {
    seg = glm::max(seg, IVec2(1));
    auto m = std::make_shared<Mesh>();
    AddFace(*m, Vec3(0.0f), Vec3(0, 1, 0), Vec3(0, 0, 1), seg.x, seg.y);
    m->solidName = "plane";
    return Finish(m);
}

std::shared_ptr<Mesh> MeshBuilder::Quad() {
    auto m = std::make_shared<Mesh>();
    AddFace(*m, Vec3(0.0f), Vec3(0, 0, -1), Vec3(0, 1, 0));
    return Finish(m);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    AddRoundBody(*m, segments, rings, 0.5f, 0.0f);
    m->solidName = "sphere";
    return Finish(m);
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    AddRoundBody(*m, segments, rings, 0.5f, 0.5f);
    return Finish(m);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(int segments) {
    auto m = std::make_shared<Mesh>();
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int level = 0; level < 2; ++level)
        for (int s = 0; s <= segments; ++s) {
            const Vec3 n = Around(2 * Mathf::kPi * s / segments);
            Add(*m, n * 0.5f + Vec3(0, level ? 1.0f : -1.0f, 0), n, {1.0f - static_cast<float>(s) / segments, float(level)});
        }
    // The side was added first to an empty mesh, so its lower row starts at index 0 and its upper
    // row at `row`.
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) AddQuad(*m, s + 1, row + s + 1, row + s, s);
    for (int top = 0; top < 2; ++top) {
        const Vec3 n(0, top ? 1.0f : -1.0f, 0);
        const auto center = Add(*m, n, n, {0.5f, 0.5f});
        const auto ring = static_cast<std::uint32_t>(m->vertices.size());
        // The caps repeat the rim positions because their normals point along Y, while the side's
        // point outwards.
        for (int s = 0; s <= segments; ++s) {
            const Vec3 a = Around(2 * Mathf::kPi * s / segments);
            Add(*m, a * 0.5f + n, n, {0.5f + a.x * 0.5f, 0.5f + a.z * 0.5f});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // Growing phi is clockwise from above, so the top fan follows it and the bottom fan,
            // seen from below, runs against it.
            if (top) m->indices.insert(m->indices.end(), {center, ring + s, ring + s + 1});
            else m->indices.insert(m->indices.end(), {center, ring + s + 1, ring + s});
        }
    }
    m->solidName = "cylinder";
    return Finish(m);
}

// Names match exactly, including case, and each call builds a new mesh that the caller may change
// alone.
std::shared_ptr<Mesh> MeshBuilder::Named(const std::string& name) {
    if (name == "box") return Box();
    if (name == "plane") return Plane();
    if (name == "quad") return Quad();
    if (name == "sphere") return Sphere();
    if (name == "cylinder") return Cylinder();
    if (name == "capsule") return Capsule();
    return nullptr;
}

}  // namespace pf

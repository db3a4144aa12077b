/*
 * Does the geometry of collider shapes: scaling, point and ray tests, and triangles for the
 * navmesh bake. The tests work in the shape's own axes and take its sizes as they are, so a caller
 * applies Scaled first and brings points and rays into that space. AppendTriangles takes a matrix
 * instead; if that matrix carries scale, the shape must not be scaled already, or it counts twice.
 * Round shapes become rings of points, while meshes pass their own triangles on.
 */
#include "platform/physics/ColliderShape.h"

#include "platform/physics/SlabTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pf {
namespace {

constexpr int kRingSegments = 12;  // tessellation of round shapes for the navmesh bake
constexpr int kCapRings = 3;

float MaxOf(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Appends a triangle turned so that its face points away from `inside`.
void AddTriangle(std::vector<Vec3>& verts, std::vector<int>& tris, const Vec3& a, const Vec3& b, const Vec3& c,
                 const Vec3& inside) {
    const Vec3 n = glm::cross(b - a, c - a);
    const Vec3 centroid = (a + b + c) / 3.0f;
    const int base = static_cast<int>(verts.size());
    // Each triangle gets three vertices of its own, so swapping two of them cannot disturb a
    // neighbour.
    verts.push_back(a);
    // The winding is judged after the transform, so a mirrored matrix still gives outward faces.
    // This relies on the shape being convex around `inside`.
    if (glm::dot(n, centroid - inside) >= 0.0f) {
        verts.push_back(b);
        verts.push_back(c);
    } else {
        verts.push_back(c);
        verts.push_back(b);
    }
    tris.insert(tris.end(), {base, base + 1, base + 2});
}

void AppendBox(const ColliderShape& s, const Mat4& m, std::vector<Vec3>& verts, std::vector<int>& tris) {
    const Vec3 h = s.halfExtents;
    // Bits 0, 1 and 2 of the index choose the positive side in x, y and z: corner 5 is +x, -y, +z.
    // Corners 0, 1, 3 and 2 all lack bit 2, so they form the -z face.
    auto corner = [&](int i) {
        const Vec3 local = s.center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        return Vec3(m * Vec4(local, 1.0f));
    };
    const Vec3 inside = Vec3(m * Vec4(s.center, 1.0f));
    // Each face as two triangles over its four corner indices.
    static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kFaces) {
        AddTriangle(verts, tris, corner(f[0]), corner(f[1]), corner(f[2]), inside);
        AddTriangle(verts, tris, corner(f[0]), corner(f[2]), corner(f[3]), inside);
    }
}

// A sphere or capsule as rings of points: two hemispheres joined by the straight part.
void AppendRound(const ColliderShape& s, const Mat4& m, std::vector<Vec3>& verts, std::vector<int>& tris) {
    // Half the straight part: height 2 and radius 0.5 give 0.5. A sphere, or a capsule shorter
    // than its width, gets 0.
    const float half = s.kind == ColliderShape::Kind::Capsule ? std::max(0.0f, s.height * 0.5f - s.radius) : 0.0f;
    const int a = s.axis, b = (s.axis + 1) % 3, c = (s.axis + 2) % 3;
    auto point = [&](float along, float ringRadius, int segment) {
        const float angle = 6.2831853f * static_cast<float>(segment) / kRingSegments;
        Vec3 local(0.0f);
        local[a] = along;
        local[b] = ringRadius * std::cos(angle);
        local[c] = ringRadius * std::sin(angle);
        return Vec3(m * Vec4(s.center + local, 1.0f));
    };
    // Rings from one pole to the other.
    std::vector<std::pair<float, float>> rings;  // (position along the axis, ring radius)
    for (int i = 0; i <= kCapRings; ++i) {
        // The angle runs from the pole (0) to the equator (a quarter turn). With radius and half
        // both 0.5, the rings start at -1 with no width and end at -0.5 with radius 0.5.
        const float t = 1.5707963f * static_cast<float>(i) / kCapRings;
        rings.emplace_back(-half - s.radius * std::cos(t), s.radius * std::sin(t));
    }
    // Counts backwards so that positions keep rising from the equator to the far pole; the loop
    // below joins neighbouring rings.
    for (int i = kCapRings; i >= 0; --i) {
        const float t = 1.5707963f * static_cast<float>(i) / kCapRings;
        rings.emplace_back(half + s.radius * std::cos(t), s.radius * std::sin(t));
    }
    const Vec3 inside = Vec3(m * Vec4(s.center, 1.0f));
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int k = 0; k < kRingSegments; ++k) {
            const Vec3 p0 = point(rings[r].first, rings[r].second, k);
            const Vec3 p1 = point(rings[r].first, rings[r].second, k + 1);
            const Vec3 q0 = point(rings[r + 1].first, rings[r + 1].second, k);
            const Vec3 q1 = point(rings[r + 1].first, rings[r + 1].second, k + 1);
            // At a pole the ring is a single point and one triangle of each quad collapses, so it
            // is left out. Eight rings give 7 x 12 quads, or 168 triangles less 24, which is 144.
            if (rings[r].second > 1e-6f) AddTriangle(verts, tris, p0, p1, q1, inside);
            if (rings[r + 1].second > 1e-6f) AddTriangle(verts, tris, p0, q1, q0, inside);
        }
    }
}

void AppendMesh(const ColliderShape& s, const Mat4& m, std::vector<Vec3>& verts, std::vector<int>& tris) {
    if (!s.vertices || !s.indices) return;
    const auto& v = *s.vertices;
    const auto& idx = *s.indices;
    // Indices are relative to this mesh, while the list may already hold other shapes: with 8
    // vertices present, index 2 becomes 10.
    const int base = static_cast<int>(verts.size());
    for (const Vec3& p : v) verts.push_back(Vec3(m * Vec4(s.center + p * s.meshScale, 1.0f)));
    const int count = static_cast<int>(v.size());
    // An incomplete triple at the end is dropped.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        // An index outside the vertex list drops just its own triangle.
        if (idx[i] < 0 || idx[i + 1] < 0 || idx[i + 2] < 0) continue;
        if (idx[i] >= count || idx[i + 1] >= count || idx[i + 2] >= count) continue;
        tris.insert(tris.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2]});
    }
}

}  // namespace

ColliderShape ColliderShape::Scaled(const Vec3& scale) const {
    ColliderShape s = *this;
    // Sizes must stay positive under a mirroring scale, while the centre keeps the sign: at x
    // scale -2, a centre of 1 moves to -2 and a half extent of 0.5 grows to 1.
    const Vec3 a = glm::abs(scale);
    s.center = center * scale;
    switch (kind) {
        case Kind::Box:
            s.halfExtents = halfExtents * a;
            break;
        case Kind::Sphere:
            // A ball cannot stretch, so the largest factor wins: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            s.radius = radius * std::max({a.x, a.y, a.z});
            break;
        case Kind::Capsule:
            // The radius follows the larger scale across the axis and the height the scale along
            // it: an upright 0.5 by 2 capsule at (2, 3, 1) becomes 1 by 6.
            s.radius = radius * MaxOf(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            s.height = height * a[axis];
            break;
        case Kind::Mesh:
            s.meshScale = meshScale * scale;
            break;
        case Kind::None:
            break;
    }
    return s;
}

bool ColliderShape::Contains(const Vec3& local) const {
    const Vec3 p = local - center;
    switch (kind) {
        case Kind::Box:
            // Strict comparisons leave the surface outside, so a box with a zero extent contains
            // nothing.
            return std::abs(p.x) < halfExtents.x && std::abs(p.y) < halfExtents.y && std::abs(p.z) < halfExtents.z;
        case Kind::Sphere:
            return glm::dot(p, p) < radius * radius;
        case Kind::Capsule: {
            const float half = std::max(0.0f, height * 0.5f - radius);
            Vec3 onAxis(0.0f);
            // Finds the nearest point of the inner segment. With height 2 and radius 0.5, a point
            // 0.9 up the axis is measured from 0.5; its distance of 0.4 puts it inside.
            onAxis[axis] = std::clamp(p[axis], -half, half);
            const Vec3 d = p - onAxis;
            return glm::dot(d, d) < radius * radius;
        }
        case Kind::Mesh:
        case Kind::None:
            return false;
    }
    return false;
}

namespace {

// Ray against a ball: the entry point only (a ray from inside never reaches here).
bool RayBall(const Vec3& o, const Vec3& d, const Vec3& centre, float radius, float& t) {
    const Vec3 m = o - centre;
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - radius * radius;
    // The ray starts outside and heads away from the ball.
    if (c > 0.0f && b > 0.0f) return false;
    // Leaves out the squared length of `d`, so `d` must be a unit vector. From 3 away, straight at
    // radius 0.5: b = -3, c = 8.75, disc = 0.25, and t = 2.5.
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RayBox(const Vec3& o, const Vec3& d, const Vec3& h, float& t, Vec3& normal) {
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z}, half[3] = {h.x, h.y, h.z};
    int axis = -1;
    if (!SlabEntry(origin, dir, half, std::numeric_limits<float>::max(), 1e-9f, t, axis)) return false;
    normal = Vec3(0.0f);
    // The normal faces against the ray: moving towards +x, it enters through the -x face.
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool RayCapsule(const Vec3& o, const Vec3& d, int axis, float half, float radius, float& t, Vec3& normal) {
    float best = std::numeric_limits<float>::max();
    // The straight part: a cylinder about the axis, between the caps.
    const int b = (axis + 1) % 3, c = (axis + 2) % 3;
    const float A = d[b] * d[b] + d[c] * d[c];
    // A ray parallel to the axis cannot cross the cylinder's side, so only the caps can stop it.
    if (A > 1e-12f) {
        const float B = o[b] * d[b] + o[c] * d[c];
        const float C = o[b] * o[b] + o[c] * o[c] - radius * radius;
        const float disc = B * B - A * C;
        if (disc >= 0.0f) {
            const float tc = (-B - std::sqrt(disc)) / A;
            const float along = o[axis] + d[axis] * tc;
            // Beyond the straight part the cylinder is not real; the caps decide there.
            if (tc >= 0.0f && along >= -half && along <= half) {
                best = tc;
                normal = o + d * tc;
                normal[axis] = 0.0f;
            }
        }
    }
    // Whole balls will do for the caps: their inner halves lie within the cylinder, so a ray from
    // outside meets the capsule's surface first.
    for (const float end : {-half, half}) {
        Vec3 cap(0.0f);
        cap[axis] = end;
        float tc;
        if (RayBall(o, d, cap, radius, tc) && tc < best) {
            best = tc;
            normal = o + d * tc - cap;
        }
    }
    if (best == std::numeric_limits<float>::max()) return false;
    t = best;
    normal = glm::normalize(normal);
    return true;
}

}  // namespace

// Expects a unit direction, so that `distance` is a true length. On a miss `distance` is
// untouched, but `normal` may have been overwritten by a hit beyond the maximum. Meshes are not
// tested here and report no hit.
bool ColliderShape::RaycastLocal(const Vec3& origin, const Vec3& direction, float maxDistance, float& distance,
                                 Vec3& normal) const {
    const Vec3 o = origin - center;
    float t = 0.0f;
    bool hit = false;
    switch (kind) {
        case Kind::Box:
            hit = RayBox(o, direction, halfExtents, t, normal);
            break;
        case Kind::Sphere:
            hit = RayBall(o, direction, Vec3(0.0f), radius, t);
            if (hit) normal = glm::normalize(o + direction * t);
            break;
        case Kind::Capsule:
            hit = RayCapsule(o, direction, axis, std::max(0.0f, height * 0.5f - radius), radius, t, normal);
            break;
        case Kind::Mesh:
        case Kind::None:
            return false;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

void ColliderShape::AppendTriangles(const Mat4& toWorld, std::vector<Vec3>& verts, std::vector<int>& tris) const {
    switch (kind) {
        case Kind::Box:
            AppendBox(*this, toWorld, verts, tris);
            break;
        case Kind::Sphere:
        case Kind::Capsule:
            AppendRound(*this, toWorld, verts, tris);
            break;
        case Kind::Mesh:
            AppendMesh(*this, toWorld, verts, tris);
            break;
        case Kind::None:
            break;
    }
}

}  // namespace pf

#include "platform/render/SolidDetail.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/Bounds.h"
#include "platform/render/MeshBuilder.h"

namespace pf {
namespace {

// Sides around a sphere or cylinder of this diameter: a few centimetres of curve per side.
int SidesFor(float diameter) { return diameter < 0.25f ? 8 : diameter < 1.0f ? 12 : diameter < 4.0f ? 16 : 24; }

int Cells(float size, float spacing) { return std::clamp(static_cast<int>(std::ceil(std::abs(size) / spacing)), 1, 64); }

const Mesh& Cached(std::tuple<char, int, int, int>& key) {
    static std::map<std::tuple<char, int, int, int>, std::shared_ptr<Mesh>> cache;
    auto& mesh = cache[key];
    if (!mesh) {
        const auto [kind, a, b, c] = key;
        if (kind == 'b') mesh = MeshBuilder::Box(IVec3(a, b, c));
        else if (kind == 'p') mesh = MeshBuilder::Plane(IVec2(a, c));
        else if (kind == 's') mesh = MeshBuilder::Sphere(a, b);
        else mesh = MeshBuilder::Cylinder(a);
    }
    return *mesh;
}

// Whether a lamp lights some of this face: it reaches the face's area and stands in front of its
// plane (the wrapped diffuse light still reaches a little behind it).
bool Lit(const Vec3& center, const Vec3& normal, const Vec3& halfA, const Vec3& halfB,
         const std::vector<SolidDetail::Lamp>& lamps) {
    Bounds area{center, center};
    for (float sa : {-1.0f, 1.0f})
        for (float sb : {-1.0f, 1.0f}) area.Encapsulate(center + halfA * sa + halfB * sb);
    for (const SolidDetail::Lamp& l : lamps)
        if (area.SqrDistance(l.position) < l.range * l.range && glm::dot(normal, l.position - center) > -0.15f * l.range)
            return true;
    return false;
}

}  // namespace

const Mesh& SolidDetail::For(const Mesh& mesh, const Vec3& scale, float spacing) {
    const std::string& solid = mesh.solidName;
    std::tuple<char, int, int, int> key;
    if (solid == "box" || solid == "plane") {
        const IVec3 seg(Cells(scale.x, spacing), solid == "plane" ? 1 : Cells(scale.y, spacing), Cells(scale.z, spacing));
        if (seg == IVec3(1)) return mesh;
        key = {solid[0], seg.x, seg.y, seg.z};
    } else if (solid == "sphere" || solid == "cylinder") {
        const float diameter = std::max(std::abs(scale.x), std::abs(scale.z));
        const int sides = SidesFor(solid == "sphere" ? std::max(diameter, std::abs(scale.y)) : diameter);
        if (sides >= 24) return mesh;
        key = {solid[0], sides, sides * 2 / 3, 0};
    } else {
        return mesh;
    }
    return Cached(key);
}

std::shared_ptr<const Mesh> SolidDetail::ForPlaced(const std::shared_ptr<Mesh>& mesh, const Mat4& model,
                                                   const std::vector<Lamp>& lamps) {
    const Vec3 scale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
    const Vec3 axes[3] = {Vec3(model[0]) * 0.5f, Vec3(model[1]) * 0.5f, Vec3(model[2]) * 0.5f};
    const Vec3 center(model[3]);
    auto cells = [&](int axis, bool lit) { return Cells(scale[axis], lit ? kLitSpacing : kUnlitSpacing); };
    auto unit = [](const Vec3& v) { return glm::length(v) > 1e-6f ? glm::normalize(v) : v; };
    if (mesh->solidName == "plane") {
        const bool lit = Lit(center, unit(axes[1]), axes[0], axes[2], lamps);
        const IVec2 seg(cells(0, lit), cells(2, lit));
        if (seg == IVec2(1)) return mesh;
        return MeshBuilder::Plane(seg);
    }
    if (mesh->solidName != "box") {
        // Keep the shared mesh alive with the one its detail is cached in.
        return std::shared_ptr<const Mesh>(mesh, &For(*mesh, scale));
    }
    // Faces +X, -X, +Z, -Z, +Y, -Y: the axis each faces along and the two it spans (across, up).
    static const int kAxis[6] = {0, 0, 2, 2, 1, 1};
    static const int kAcross[6] = {2, 2, 0, 0, 0, 0};
    static const int kUp[6] = {1, 1, 1, 1, 2, 2};
    std::array<IVec2, 6> faces;
    for (int f = 0; f < 6; ++f) {
        const float side = f % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 out = axes[kAxis[f]] * side;
        const bool lit = Lit(center + out, unit(out), axes[kAcross[f]], axes[kUp[f]], lamps);
        faces[f] = IVec2(cells(kAcross[f], lit), cells(kUp[f], lit));
    }
    return MeshBuilder::Box(faces);
}

}  // namespace pf

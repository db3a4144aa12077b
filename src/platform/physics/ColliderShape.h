#pragma once
#include <vector>

#include "platform/math/Vec.h"

namespace pf {

// The solid a collider stands for, in its object's space before scale: what the physics world
// builds its collision shape from, what the navmesh bake turns into triangles, and what a ray
// origin is tested against.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::None;
    Vec3 center{0.0f};
    Vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;     // sphere, capsule
    float height = 0.0f;     // capsule, end to end along its axis
    int axis = 1;            // capsule: 0 = x, 1 = y, 2 = z
    const std::vector<Vec3>* vertices = nullptr;  // mesh
    const std::vector<int>* indices = nullptr;    // mesh, three per triangle
    Vec3 meshScale{1.0f};                         // mesh: the scale its vertices take
    unsigned meshVersion = 0;                     // bumped when the mesh data changes

    bool operator==(const ColliderShape&) const = default;

    // The shape with the object's scale applied (centre included).
    ColliderShape Scaled(const Vec3& scale) const;
    // Whether a point in the shape's space lies strictly inside (never for meshes: a level mesh
    // has no inside).
    bool Contains(const Vec3& local) const;
    // The first point where a ray (in the shape's space, unit direction) enters the shape within
    // maxDistance: its distance and the surface normal there. Boxes, spheres and capsules only.
    bool RaycastLocal(const Vec3& origin, const Vec3& direction, float maxDistance, float& distance,
                      Vec3& normal) const;
    // Appends the surface as triangles in world space, faces clockwise seen from outside.
    void AppendTriangles(const Mat4& toWorld, std::vector<Vec3>& vertices, std::vector<int>& indices) const;
};

}  // namespace pf

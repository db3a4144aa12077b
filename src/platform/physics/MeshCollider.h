#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace pf {

// A static triangle mesh: the level's solids. Vertices are in the object's space; each triangle
// is three indices, its face the side from which they run clockwise (floors: clockwise seen
// from above). Rays hit both faces. Build it from authored lists or hand it geometry in code.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;

    static void DescribeFields(FieldTable<MeshCollider>& t);
    ColliderShape Shape() const override;

    // Replaces the geometry; the collision shape is rebuilt on the next sync.
    void SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles);

private:
    unsigned version_ = 0;
};

}  // namespace pf

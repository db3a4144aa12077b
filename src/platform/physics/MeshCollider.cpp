#include "platform/physics/MeshCollider.h"

#include "platform/physics/PhysicsWorld.h"

namespace pf {

void MeshCollider::DescribeFields(FieldTable<MeshCollider>& t) {
    t.Inherit<Collider>();
    t.Field("vertices", &MeshCollider::vertices);
    t.Field("triangles", &MeshCollider::triangles);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.center = center;
    s.vertices = &vertices;
    s.indices = &triangles;
    // Authored lists may be filled after the collider joined the world: their sizes count too.
    s.meshVersion = version_ * 7919u + static_cast<unsigned>(vertices.size() * 31u + triangles.size());
    return s;
}

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ++version_;
}

}  // namespace pf

/*
 * Recomputes a mesh's bounds and merges parts of other meshes into one. Append adds vertices and
 * indices but leaves bounds and version alone, so Apply has to follow the last Append. What Append
 * reads is chosen through submesh() of the source mesh, and what it adds is recorded as a range
 * here.
 */
#include "platform/render/Mesh.h"

#include <utility>

namespace pf {

void Mesh::Apply() {
    if (vertices.empty()) {
        bounds_ = Bounds{};
    } else {
        // Starting at the first vertex keeps the origin out of the box when the mesh lies away
        // from it.
        bounds_ = Bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& v : vertices) bounds_.Encapsulate(v.position);
    }
    ++version_;
}

SubMesh Mesh::submesh(std::size_t i) const {
    if (submeshes.empty()) return SubMesh{0, static_cast<std::uint32_t>(indices.size())};
    return i < submeshes.size() ? submeshes[i] : SubMesh{};
}

void Mesh::Append(const Mesh& other, const Mat4& transform, std::size_t submeshIndex) {
    const SubMesh part = other.submesh(submeshIndex);
    // The inverse transpose keeps normals perpendicular under uneven scale: doubling X takes (1,
    // 1, 0) to (0.5, 1, 0) before normalizing.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    const bool mirrored = glm::determinant(Mat3(transform)) < 0.0f;
    // Only the vertices this submesh uses are copied, renumbered in order of first use.
    std::vector<std::uint32_t> remap(other.vertices.size(), UINT32_MAX);
    SubMesh added{static_cast<std::uint32_t>(indices.size()), part.indexCount};
    for (std::uint32_t k = 0; k < part.indexCount; ++k) {
        const std::uint32_t src = other.indices[part.firstIndex + k];
        if (remap[src] == UINT32_MAX) {
            remap[src] = static_cast<std::uint32_t>(vertices.size());
            Vertex v = other.vertices[src];
            v.position = Vec3(transform * Vec4(v.position, 1.0f));
            v.normal = glm::normalize(normalMatrix * v.normal);
            vertices.push_back(v);
        }
        indices.push_back(remap[src]);
    }
    // A mirroring transform turns the triangles' winding around: turn it back.
    if (mirrored)
        for (std::size_t k = added.firstIndex; k + 2 < indices.size(); k += 3) std::swap(indices[k + 1], indices[k + 2]);
    // A range that starts where the last one ends extends it: {0, 36} plus 36 more indices becomes
    // {0, 72}.
    if (!submeshes.empty() && submeshes.back().firstIndex + submeshes.back().indexCount == added.firstIndex) {
        submeshes.back().indexCount += added.indexCount;  // batches keep one submesh
    } else {
        submeshes.push_back(added);
    }
}

}  // namespace pf

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/math/Vec.h"
#include "platform/render/Bounds.h"
#include "platform/render/GpuResource.h"

namespace pf {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
};

// A range of the index list drawn with one material (the renderer's material of the same index).
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Triangles in the object's local space. Change vertices or indices, then call Apply().
class Mesh : public Asset {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes;  // empty: one submesh of every index
    // "box" or "plane" for the built-in solids that static batching can rebuild finer.
    std::string solidName;

    // Recomputes the bounds and tells the backend to upload again.
    void Apply();
    const Bounds& bounds() const { return bounds_; }
    std::uint32_t version() const { return version_; }
    std::size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    SubMesh submesh(std::size_t i) const;
    std::size_t triangleCount() const { return indices.size() / 3; }

    // Appends another mesh carried through a transform as a new submesh (static batching).
    void Append(const Mesh& other, const Mat4& transform, std::size_t submeshIndex);

    bool isMissing() const { return missing_; }
    void MarkMissing() { missing_ = true; }
    GpuSlot& gpu() const { return gpu_; }

private:
    Bounds bounds_;
    std::uint32_t version_ = 1;
    bool missing_ = false;
    mutable GpuSlot gpu_;
};

}  // namespace pf

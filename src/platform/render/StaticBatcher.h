#pragma once
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace pf {

class World;
class MeshRenderer;

// Merges the static renderers of a world into one mesh per material and 4 m cell, so a level of
// many boxes costs a few draw calls and still culls by area. Built-in solids take the detail the
// level's lamps (on or off) give them (SolidDetail). Rebuilt when the registry's static version
// changes (a static renderer shown, hidden or given another material).
class StaticBatcher {
public:
    struct Batch {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Bounds bounds;
    };

    // A big static box (a wall, floor or ceiling) that hides what lies behind it.
    struct Occluder {
        Mat4 model{1.0f};
        Bounds bounds;
    };

    static constexpr float kCellSize = 4.0f;
    static constexpr float kOccluderSize = 1.0f;  // a box hides things when two of its sides are this long

    // Rebuilds when needed; returns true when it did.
    bool Update(World& world);
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Occluder>& occluders() const { return occluders_; }
    // Whether a renderer can be drawn through a batch (static, opaque, with a mesh).
    static bool Batches(const MeshRenderer& renderer, std::size_t submesh);
    // Whether the current batches hold this renderer's submesh (a renderer made static after it
    // was enabled is drawn on its own until the next rebuild).
    bool Holds(const MeshRenderer& renderer, std::size_t submesh) const {
        return members_.count(&renderer) != 0 && Batches(renderer, submesh);
    }
    void Clear();

private:
    void Rebuild(World& world);
    std::vector<Batch> batches_;
    std::vector<Occluder> occluders_;
    std::unordered_set<const MeshRenderer*> members_;
    std::uint64_t builtVersion_ = 0;
    World* builtFor_ = nullptr;
};

}  // namespace pf

/*
 * Groups static opaque submeshes by material and grid cell, appending their geometry to one mesh
 * per group. Update compares a version counter and the world's address, and rebuilds everything
 * when either differs; there is no partial update. The same pass collects occluders and records
 * which renderers went in, which Holds relies on.
 */
#include "platform/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SolidDetail.h"

namespace pf {

bool StaticBatcher::Batches(const MeshRenderer& r, std::size_t submesh) {
    if (!r.isStatic || !r.mesh || r.mesh->isMissing()) return false;
    const Material* m = r.materialFor(submesh);
    return m && m->shader().blend == BlendMode::Opaque && !m->shader().fullScreen;
}

bool StaticBatcher::Update(World& world) {
    // Read before the rebuild, so a bump that happens during it still differs on the next call.
    const std::uint64_t version = RenderRegistry::Get().staticVersion;
    if (version == builtVersion_ && builtFor_ == &world) return false;
    Rebuild(world);
    builtVersion_ = version;
    builtFor_ = &world;
    return true;
}

void StaticBatcher::Clear() {
    batches_.clear();
    occluders_.clear();
    members_.clear();
    builtVersion_ = 0;
    // A null world matches no real one, so the next Update rebuilds whatever the counter says.
    builtFor_ = nullptr;
}

namespace {

// Every point and spot light of the world, whether on or not (a lamp switched on later, by the
// fuse or a script, lights the same surfaces).
std::vector<SolidDetail::Lamp> LampsOf(const World& world) {
    std::vector<SolidDetail::Lamp> lamps;
    for (const auto& o : world.objects())
        if (o->isAlive())
            for (const Light* l : o->GetComponents<Light>())
                if (l->type != LightType::Directional) lamps.push_back({l->transform().position(), l->range});
    return lamps;
}

// A static opaque box with two sides of at least kOccluderSize: walls, floors, ceilings.
bool IsOccluder(const MeshRenderer& r) {
    if (r.mesh->solidName != "box" || r.mesh->submeshCount() != 1 || !StaticBatcher::Batches(r, 0)) return false;
    const Vec3 size = glm::abs(r.transform().lossyScale());
    // Each comparison adds 0 or 1: a 4 x 3 x 0.2 wall scores 2, a 0.3 x 3 x 0.3 post scores 1.
    const int big = (size.x >= StaticBatcher::kOccluderSize) + (size.y >= StaticBatcher::kOccluderSize) +
                    (size.z >= StaticBatcher::kOccluderSize);
    return big >= 2;
}

}  // namespace

void StaticBatcher::Rebuild(World& world) {
    using Key = std::tuple<const Material*, int, int, int>;
    // Holds indices, not pointers, because batches_ may move its elements as it grows.
    std::map<Key, std::size_t> byKey;
    batches_.clear();
    members_.clear();
    occluders_.clear();
    const std::vector<SolidDetail::Lamp> lamps = LampsOf(world);
    for (MeshRenderer* r : RenderRegistry::Get().renderers.items) {
        if (&r->world() != &world || !r->mesh) continue;
        const Mat4 model = r->transform().localToWorld();
        const Vec3 c = r->worldBounds().center();
        // floor keeps cells the same size across zero: x = -1 falls in cell -1, where a plain cast
        // would put it in cell 0 with x = 1.
        const int cx = static_cast<int>(std::floor(c.x / kCellSize));
        const int cy = static_cast<int>(std::floor(c.y / kCellSize));
        const int cz = static_cast<int>(std::floor(c.z / kCellSize));
        std::shared_ptr<const Mesh> detailed;
        if (IsOccluder(*r)) occluders_.push_back({model, r->worldBounds()});
        for (std::size_t s = 0; s < r->mesh->submeshCount(); ++s) {
            if (!Batches(*r, s)) continue;
            const Material* m = r->materialFor(s);
            const Key key{m, cx, cy, cz};
            auto it = byKey.find(key);
            if (it == byKey.end()) {
                Batch b;
                b.mesh = std::make_shared<Mesh>();
                // Submeshes past the end of the list take the last material: with two materials,
                // submesh 3 uses entry 1.
                b.material = r->materials[std::min(s, r->materials.size() - 1)];
                batches_.push_back(std::move(b));
                it = byKey.emplace(key, batches_.size() - 1).first;
            }
            // Made at most once per renderer, when its first batched submesh needs it, and shared
            // by the others.
            if (!detailed) detailed = SolidDetail::ForPlaced(r->mesh, model, lamps);
            batches_[it->second].mesh->Append(*detailed, model, s);
            members_.insert(r);
        }
    }
    for (Batch& b : batches_) {
        b.mesh->Apply();
        b.bounds = b.mesh->bounds();
    }
}

}  // namespace pf

#include "platform/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"

namespace pf {

bool StaticBatcher::Batches(const MeshRenderer& r, std::size_t submesh) {
    if (!r.isStatic || !r.mesh || r.mesh->isMissing()) return false;
    const Material* m = r.materialFor(submesh);
    return m && m->shader().blend == BlendMode::Opaque && !m->shader().fullScreen;
}

bool StaticBatcher::Update(World& world) {
    const std::uint64_t version = RenderRegistry::Get().staticVersion;
    if (version == builtVersion_ && builtFor_ == &world) return false;
    Rebuild(world);
    builtVersion_ = version;
    builtFor_ = &world;
    return true;
}

void StaticBatcher::Clear() {
    batches_.clear();
    members_.clear();
    builtVersion_ = 0;
    builtFor_ = nullptr;
}

const Mesh& StaticBatcher::Finer(const Mesh& mesh, const Vec3& scale) {
    const std::string& solid = mesh.solidName;
    if (solid != "box" && solid != "plane") return mesh;
    IVec3 seg = glm::clamp(IVec3(glm::ceil(glm::abs(scale) / kVertexSpacing)), IVec3(1), IVec3(64));
    if (solid == "plane") seg.y = 1;
    if (seg == IVec3(1)) return mesh;
    static std::map<std::tuple<bool, int, int, int>, std::shared_ptr<Mesh>> cache;
    auto& finer = cache[{solid == "box", seg.x, seg.y, seg.z}];
    if (!finer) finer = solid == "box" ? MeshBuilder::Box(seg) : MeshBuilder::Plane(IVec2(seg.x, seg.z));
    return *finer;
}

void StaticBatcher::Rebuild(World& world) {
    using Key = std::tuple<const Material*, int, int, int>;
    std::map<Key, std::size_t> byKey;
    batches_.clear();
    members_.clear();
    for (MeshRenderer* r : RenderRegistry::Get().renderers.items) {
        if (&r->world() != &world || !r->mesh) continue;
        const Mat4 model = r->transform().localToWorld();
        const Vec3 c = r->worldBounds().center();
        const int cx = static_cast<int>(std::floor(c.x / kCellSize));
        const int cy = static_cast<int>(std::floor(c.y / kCellSize));
        const int cz = static_cast<int>(std::floor(c.z / kCellSize));
        for (std::size_t s = 0; s < r->mesh->submeshCount(); ++s) {
            if (!Batches(*r, s)) continue;
            const Material* m = r->materialFor(s);
            const Key key{m, cx, cy, cz};
            auto it = byKey.find(key);
            if (it == byKey.end()) {
                Batch b;
                b.mesh = std::make_shared<Mesh>();
                b.material = r->materials[std::min(s, r->materials.size() - 1)];
                batches_.push_back(std::move(b));
                it = byKey.emplace(key, batches_.size() - 1).first;
            }
            batches_[it->second].mesh->Append(Finer(*r->mesh, r->transform().lossyScale()), model, s);
            members_.insert(r);
        }
    }
    for (Batch& b : batches_) {
        b.mesh->Apply();
        b.bounds = b.mesh->bounds();
    }
}

}  // namespace pf

/*
 * Keeps the render registry informed about a renderer and decides which material each submesh
 * draws with. Enabling and disabling add and remove it from the registry's list, and changes to an
 * enabled static renderer raise the shared staticVersion counter. Material slots start out shared;
 * materialAt replaces a slot with a private copy and notes that in ownCopy_, and SetSharedMaterial
 * undoes the note.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/object/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace pf {

void MeshRenderer::OnEnable() {
    RenderRegistry::Get().renderers.Add(this);
    if (isStatic) ++RenderRegistry::Get().staticVersion;
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Get().renderers.Remove(this);
    if (isStatic) ++RenderRegistry::Get().staticVersion;
}

void MeshRenderer::MaterialsChanged() {
    // A disabled renderer needs no bump here, because OnEnable makes one when it returns.
    if (isStatic && isActiveAndEnabled()) ++RenderRegistry::Get().staticVersion;
}

void MeshRenderer::SetStatic(bool on) {
    if (on == isStatic) return;
    isStatic = on;
    // Counts in both directions: the renderer either joins the static set or leaves it.
    if (isActiveAndEnabled()) ++RenderRegistry::Get().staticVersion;
}

Material* MeshRenderer::material() { return materialAt(0); }

Material* MeshRenderer::materialAt(std::size_t index) {
    if (index >= materials.size()) {
        if (index != 0) return nullptr;
        materials.push_back(std::make_shared<Material>("lit"));  // a renderer always has one to set
    }
    // `materials` is public and can grow without this list, so the flags catch up here; new slots
    // count as shared.
    if (ownCopy_.size() < materials.size()) ownCopy_.resize(materials.size(), false);
    if (!ownCopy_[index]) {
        materials[index] = materials[index] ? materials[index]->Clone() : std::make_shared<Material>("lit");
        ownCopy_[index] = true;
        MaterialsChanged();
    }
    return materials[index].get();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m, std::size_t index) {
    if (materials.size() <= index) materials.resize(index + 1);
    materials[index] = std::move(m);
    if (ownCopy_.size() < materials.size()) ownCopy_.resize(materials.size(), false);
    // Clearing the flag makes the next materialAt clone the new material instead of handing out
    // the shared one for editing.
    ownCopy_[index] = false;
    MaterialsChanged();
}

void MeshRenderer::SetMaterialFloat(std::string_view name, float value) {
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const Material* drawn = materials[i].get();
        // An empty slot does not stop here: materialAt fills it with a "lit" material first.
        if (drawn && drawn->GetFloat(name) == value) continue;
        if (Material* m = materialAt(i)) m->SetFloat(name, value);
    }
}

const Material* MeshRenderer::materialFor(std::size_t submesh) const {
    if (materials.empty()) return nullptr;
    // With two materials, submesh 5 uses material 1.
    return materials[std::min(submesh, materials.size() - 1)].get();
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return Bounds{transform().position(), transform().position()};
    return mesh->bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::DescribeFields(FieldTable<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Field("materials", &MeshRenderer::materials);
    t.Field("isStatic", &MeshRenderer::isStatic);
    t.Field("drawInFront", &MeshRenderer::drawInFront);
}

}  // namespace pf

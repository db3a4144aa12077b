#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace pf {

// Draws a mesh at its object's transform, submesh i with material i (the last material serves
// the submeshes beyond the list). Disabling the component, or SetVisible(false), hides it.
//
// `materials` holds shared materials: changing one changes every renderer that uses it.
// material() gives this renderer its own copy on first use (the door that glows alone).
// Static renderers are level geometry that never moves; they are merged into a few large
// batches, which are rebuilt when one of them is shown, hidden or given another material.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool isStatic = false;  // set in scene data, or with SetStatic
    // First-person hands and what they hold: a screen camera draws them last, over a cleared
    // depth buffer, so a wall the player leans into never covers or cuts them.
    bool drawInFront = false;

    void SetStatic(bool isStatic);
    bool visible() const { return enabled(); }
    void SetVisible(bool visible) { SetEnabled(visible); }

    // This renderer's own copy of its first material (made on first call; later calls return it).
    Material* material();
    // The renderer's own copy of material `index`; nullptr when there is no such slot.
    Material* materialAt(std::size_t index);
    std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    // A material swap: the renderer now draws with this shared material.
    void SetSharedMaterial(std::shared_ptr<Material> m, std::size_t index = 0);
    // Sets a float on every material slot. A slot that already holds the value is left on its
    // shared material (no copy is made); the others get their own copy on first change.
    void SetMaterialFloat(std::string_view name, float value);
    // The material drawing submesh `index`, or nullptr.
    const Material* materialFor(std::size_t submesh) const;

    Bounds worldBounds() const;

    static void DescribeFields(FieldTable<MeshRenderer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MaterialsChanged();
    std::vector<bool> ownCopy_;
};

}  // namespace pf

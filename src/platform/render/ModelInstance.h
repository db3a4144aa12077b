#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Model.h"

namespace pf {

class MeshRenderer;
class SceneObject;

// A material of the engine's drawn instead of one of the model's own, named as in the file.
struct ModelMaterialOverride {
    std::string name;
    std::shared_ptr<Material> material;
    static void DescribeFields(FieldTable<ModelMaterialOverride>& t);
};

// Shows a model (see ModelLoader) at its object: on creation it builds the model's nodes as child
// objects named as the nodes, each with a MeshRenderer of the node's mesh and materials. An
// Animation or Animator on the same object plays the model's clips, named in data as
// "models/ruveva.glb#walk". A model that could not be read shows as a magenta box.
//   {"type": "ModelInstance", "model": "models/door.glb", "isStatic": false,
//    "materialOverrides": [{"name": "DoorWood", "material": "materials/door-wood.json"}]}
// The models' texture coordinates run in metres, so a texture repeats once a metre.
class ModelInstance : public Component {
public:
    std::shared_ptr<Model> model;
    bool isStatic = false;  // level furniture that never moves: its renderers are batched
    bool drawInFront = false;  // its renderers draw in front of the world (see MeshRenderer)
    std::vector<ModelMaterialOverride> materialOverrides;

    // The child object of a node by its path ("Pelvis/Spine/Head"), or nullptr.
    SceneObject* Node(const std::string& path) const;
    // Every renderer the model made (to glow or hide the whole model).
    const std::vector<Ref<MeshRenderer>>& renderers() const { return renderers_; }
    void SetVisible(bool visible);
    // Sets a float on every material of every part (the glow of a modelled prop).
    void SetMaterialFloat(std::string_view name, float value);

    static void DescribeFields(FieldTable<ModelInstance>& t);

protected:
    void OnCreate() override;

private:
    void Build();
    std::shared_ptr<Material> MaterialFor(const ModelNode& node, std::size_t i) const;

    std::vector<Ref<SceneObject>> nodes_;
    std::vector<Ref<MeshRenderer>> renderers_;
};

}  // namespace pf

/*
 * Builds one child object for each node of the model when the component is created, with a
 * MeshRenderer where the node has a mesh. Build fills nodes_ in the order of model->nodes, so an
 * index into one fits the other, and asks MaterialFor for each material on the way. Later calls
 * that hide or tint the model go through renderers_ and pass over references that test false.
 */
#include "platform/render/ModelInstance.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/render/MeshRenderer.h"

namespace pf {

void ModelInstance::OnCreate() { Build(); }

void ModelInstance::Build() {
    if (!model) {
        Log::Error("ModelInstance on '" + name() + "' has no model");
        return;
    }
    nodes_.clear();
    renderers_.clear();
    for (const ModelMaterialOverride& o : materialOverrides) {
        bool used = false;
        for (const ModelNode& node : model->nodes)
            for (const std::string& n : node.materialNames) used = used || n == o.name;
        // An unmatched override is only logged and building goes on. A missing model is exempt,
        // since the override's name refers to a file that was not read.
        if (!used && !model->isMissing())
            Log::Error("ModelInstance on '" + name() + "': " + model->assetPath() + " has no material \"" + o.name + "\"");
    }
    for (const ModelNode& node : model->nodes) {
        // A parent is looked up among the objects already made, so it must come before its
        // children in model->nodes. A negative index hangs the node on this component's own
        // object.
        SceneObject* parent = node.parent >= 0 ? nodes_[node.parent].get() : &object();
        SceneObject& child = world().CreateObject(node.name, parent);
        Transform& t = child.transform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        nodes_.emplace_back(&child);
        if (!node.mesh) continue;
        auto& renderer = child.AddComponent<MeshRenderer>();
        renderer.mesh = node.mesh;
        for (std::size_t i = 0; i < node.materials.size(); ++i) renderer.materials.push_back(MaterialFor(node, i));
        renderer.SetStatic(isStatic);
        renderer.drawInFront = drawInFront;
        renderers_.emplace_back(&renderer);
    }
}

std::shared_ptr<Material> ModelInstance::MaterialFor(const ModelNode& node, std::size_t i) const {
    // materialNames may be shorter than materials; an index past its end gets the model's own
    // material. An override without a material is passed over, and the first match in list order
    // wins.
    if (i < node.materialNames.size())
        for (const ModelMaterialOverride& o : materialOverrides)
            if (o.material && o.name == node.materialNames[i]) return o.material;
    return node.materials[i];
}

SceneObject* ModelInstance::Node(const std::string& path) const {
    return object().FindChild(path);
}

void ModelInstance::SetVisible(bool visible) {
    for (const auto& r : renderers_)
        if (r) r->SetVisible(visible);
}

void ModelInstance::SetMaterialFloat(std::string_view name, float value) {
    for (const auto& r : renderers_)
        if (r) r->SetMaterialFloat(name, value);
}

void ModelInstance::DescribeFields(FieldTable<ModelInstance>& t) {
    t.Field("model", &ModelInstance::model);
    t.Field("isStatic", &ModelInstance::isStatic);
    t.Field("drawInFront", &ModelInstance::drawInFront);
    t.Field("materialOverrides", &ModelInstance::materialOverrides);
}

void ModelMaterialOverride::DescribeFields(FieldTable<ModelMaterialOverride>& t) {
    t.Field("name", &ModelMaterialOverride::name);
    t.Field("material", &ModelMaterialOverride::material);
}

}  // namespace pf

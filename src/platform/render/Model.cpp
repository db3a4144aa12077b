/*
 * Answers questions about a model's node tree and builds the replacement for one that cannot be
 * read. Nodes refer to their parents by index, so paths are put together by climbing from a node
 * to the top.
 */
#include "platform/render/Model.h"

#include "platform/render/MeshBuilder.h"

namespace pf {

std::string Model::PathOf(int node) const {
    std::string path = nodes[node].name;
    // Each step puts the parent's name in front, until a parent of -1 ends the climb. `node` must
    // be a valid index, so check FindNode's result first.
    for (int p = nodes[node].parent; p >= 0; p = nodes[p].parent) path = nodes[p].name + "/" + path;
    return path;
}

int Model::FindNode(const std::string& name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::size_t Model::triangleCount() const {
    std::size_t total = 0;
    for (const ModelNode& n : nodes)
        if (n.mesh) total += n.mesh->triangleCount();
    return total;
}

std::shared_ptr<Model> Model::MissingStandIn() {
    auto model = std::make_shared<Model>();
    model->missing_ = true;
    ModelNode box;
    box.name = "Missing";
    // The box has one submesh, hence one material and one name.
    box.mesh = MeshBuilder::Box();
    box.mesh->MarkMissing();
    auto magenta = std::make_shared<Material>("missing");
    magenta->MarkMissing();
    box.materials.push_back(magenta);
    box.materialNames.push_back("missing");
    model->nodes.push_back(std::move(box));
    return model;
}

}  // namespace pf

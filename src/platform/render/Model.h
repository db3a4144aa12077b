#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClipSet.h"
#include "platform/data/Asset.h"
#include "platform/math/Vec.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace pf {

// One node of a model's hierarchy, in the engine's axes (left-handed, Y up, +Z the model's front).
struct ModelNode {
    std::string name;
    int parent = -1;  // index of the parent node; -1 for a node directly under the instance
    Vec3 position{0.0f};
    Quat rotation = kQuatIdentity;
    Vec3 scale{1.0f};
    std::shared_ptr<Mesh> mesh;                       // nullptr for an empty node
    std::vector<std::shared_ptr<Material>> materials;  // one per submesh of `mesh`
    std::vector<std::string> materialNames;            // the file's name of each
};

// A model read from a glTF binary (see ModelLoader): its nodes (parents before children), their
// meshes and "lit" materials, and its animations as clips that move the nodes by path.
// ModelInstance builds the nodes as child objects; a clip's curve paths ("Hips/Spine/Head") are
// the node names from the instance down, so an Animation or Animator on the instance plays them.
class Model : public Asset {
public:
    std::vector<ModelNode> nodes;
    std::shared_ptr<AnimationClipSet> clips = std::make_shared<AnimationClipSet>();

    // The "/"-separated names from the instance down to the node.
    std::string PathOf(int node) const;
    int FindNode(const std::string& name) const;
    std::size_t triangleCount() const;

    bool isMissing() const { return missing_; }
    // A model that could not be read: one magenta box node.
    static std::shared_ptr<Model> MissingStandIn();

private:
    bool missing_ = false;
};

}  // namespace pf

#pragma once
#include <string>

struct aiScene;

namespace pf {

class Model;

// Turns a file's node animations into the model's clips: one clip per animation, named as in the
// file, with position, Euler rotation and (where it changes) scale curves per node path. A clip
// whose last pose is its first is a cycle and loops ("walk", "idle"); any other plays once and
// holds its end ("grab"). Channels on nodes the model does not have are skipped with a warning.
class ModelAnimationReader {
public:
    static void Read(const aiScene& scene, Model& model, const std::string& shownName);
};

}  // namespace pf

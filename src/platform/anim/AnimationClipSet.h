#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/data/Asset.h"

namespace pf {

// The named clips one file holds (a model's animations). Data refers to one of them as
// "<file>#<clip>", e.g. "models/ruveva.glb#walk": the clip loader asks the asset cache for the
// file's clip set, which the loader of that file kind (the model loader) provides.
class AnimationClipSet : public Asset {
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;

    // nullptr when the set holds no clip of that name.
    std::shared_ptr<AnimationClip> Find(const std::string& name) const;
    // "walk, idle" for error lines.
    std::string Names() const;
};

}  // namespace pf

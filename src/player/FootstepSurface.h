#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"

namespace pf {
class SceneObject;
}

namespace rv {

// What a floor sounds like underfoot: put on a floor's collider, it names the floor's kind
// (wood, tile, stone, carpet, gravel, grass) and the footstep clips the player's steps play on it.
// Floors without one sound like the player's own default steps.
class FootstepSurface : public pf::Component {
public:
    std::string kind;
    std::vector<std::shared_ptr<pf::AudioClip>> soundFootsteps;

    // The surface of the solid straight below `from` within `reach` metres, skipping the
    // colliders of `walker` and its children; nullptr when there is none or it has no clips.
    static const FootstepSurface* Below(const pf::Vec3& from, float reach, const pf::SceneObject* walker);

    static void DescribeFields(pf::FieldTable<FootstepSurface>& t);
};

}  // namespace rv

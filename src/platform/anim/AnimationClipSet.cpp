/*
 * Looks up a shared clip by a linear search in which the first match wins, and joins the clip
 * names into one text.
 */
#include "platform/anim/AnimationClipSet.h"

namespace pf {

std::shared_ptr<AnimationClip> AnimationClipSet::Find(const std::string& name) const {
    for (const auto& clip : clips)
        if (clip->name() == name) return clip;
    return nullptr;
}

std::string AnimationClipSet::Names() const {
    std::string all;
    for (const auto& clip : clips) all += (all.empty() ? "" : ", ") + clip->name();
    return all.empty() ? "none" : all;
}

}  // namespace pf

#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace pf {
class Component;
}

namespace rv {

// Small helpers the quest props share.
namespace QuestProp {
void Show(const pf::Ref<pf::SceneObject>& object, bool shown);
void Prompt(int textIndex, float seconds);
void PlayUi(const std::shared_ptr<pf::AudioClip>& clip);
// Switches off the box collider on the prop's own object (it can no longer be tapped).
void DisableBoxCollider(pf::Component& prop);
void DestroyAll(const std::vector<pf::Ref<pf::SceneObject>>& objects);
}  // namespace QuestProp

}  // namespace rv

/*
 * Small helpers the quest props share for objects, prompts, sounds and colliders. Each does
 * nothing when its target is missing, so callers can pass optional scene references unchecked.
 */
#include "world/QuestProp.h"

#include "audio/AudioController.h"
#include "hud/UiController.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"

namespace rv::QuestProp {

void Show(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Prompt(int textIndex, float seconds) {
    if (UiController::ui) UiController::ui->DisplayGenericPrompt(textIndex, seconds);
}

void PlayUi(const std::shared_ptr<pf::AudioClip>& clip) {
    if (AudioController::main && clip) AudioController::main->PlaySoundOnChannel(clip, Channel::Ui);
}

void DisableBoxCollider(pf::Component& prop) {
    // Turns off just the collider and leaves the prop itself active, so its running sequences are
    // not cut short.
    if (auto* box = prop.GetComponent<pf::BoxCollider>()) box->SetEnabled(false);
}

void DestroyAll(const std::vector<pf::Ref<pf::SceneObject>>& objects) {
    // Empty entries are skipped, and the caller's list keeps its length.
    for (const auto& o : objects)
        if (o) pf::World::Current().Destroy(*o);
}

}  // namespace rv::QuestProp

/*
 * Recognises the player's body and runs the entry path that derived volumes inherit.
 */
#include "story/Trigger.h"

#include "core/Tags.h"
#include "persistence/SaveState.h"
#include "platform/object/SceneObject.h"

namespace rv {

bool Trigger::IsPlayer(const pf::Contact& contact) {
    const pf::SceneObject* body = contact.otherCollider ? &contact.otherCollider->object() : contact.otherObject.get();
    return body && body->CompareTag(Tags::kPlayer);
}

void Trigger::OnTriggerEnter(const pf::Contact& contact) {
    // With singleUse off, `used` does not block, so each entry fires again.
    if (!detectCollision || !IsPlayer(contact) || (singleUse && used)) return;
    // Marked before the action, so a single-use volume entered again meanwhile stays silent.
    used = true;
    TriggerActivate();
    if (singleUse && SaveState::main) SaveState::main->TriggerUsed(*this);
}

void Trigger::DescribeFields(pf::FieldTable<Trigger>& t) {
    t.Field("detectCollision", &Trigger::detectCollision);
    t.Field("singleUse", &Trigger::singleUse);
    t.Field("used", &Trigger::used);
}

}  // namespace rv

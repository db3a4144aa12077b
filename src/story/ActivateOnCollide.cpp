/*
 * Switches a list of objects on at the player's first entry and can then destroy the object that
 * carries the volume.
 */
#include "story/ActivateOnCollide.h"

#include "platform/object/World.h"
#include "story/Trigger.h"

namespace rv {

void ActivateOnCollide::OnTriggerEnter(const pf::Contact& contact) {
    if (triggered || !Trigger::IsPlayer(contact)) return;
    // Set before the objects are touched, so a later contact does nothing.
    triggered = true;
    for (auto& o : activateOnHit)
        if (o) o->SetActive(true);
    if (destroyPost) world().Destroy(object());
}

void ActivateOnCollide::DescribeFields(pf::FieldTable<ActivateOnCollide>& t) {
    t.Field("triggered", &ActivateOnCollide::triggered);
    t.Field("activateOnHit", &ActivateOnCollide::activateOnHit);
    t.Field("destroyPost", &ActivateOnCollide::destroyPost);
}

}  // namespace rv

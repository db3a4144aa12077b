#pragma once
#include "persistence/SavedTrigger.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Contact.h"

namespace rv {

// Base of the story volumes (tag "Trigger", a trigger collider, a UID). When the player's body
// enters, the volume fires its action; a single-use volume fires once and is recorded in the
// story save, so the level entered again keeps it silent. The action runs before the record is
// made: a save written by the action itself does not list the volume yet.
class Trigger : public pf::Component, public SavedTrigger {
public:
    bool detectCollision = true;  // entering the volume fires it
    bool singleUse = true;        // fire once and record it
    bool used = false;            // has fired, or was restored as fired

    // The action; other components may call it directly (a lever does), which neither marks the
    // volume used nor records it.
    virtual void TriggerActivate() {}
    // Spends the volume without firing or recording it.
    void DisableTrigger() { used = true; }
    void MarkUsed() override { used = true; }

    void OnTriggerEnter(const pf::Contact& contact) override;

    static void DescribeFields(pf::FieldTable<Trigger>& t);
    // Whether the contact is the player's body (a collider tagged "Player").
    static bool IsPlayer(const pf::Contact& contact);
};

}  // namespace rv

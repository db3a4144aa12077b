#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Contact.h"

namespace rv {

// Tells the level whether the player is inside the vault, on every entry of its volume: one with
// `setTo` true stands inside the vault, one with false outside it. Not saved.
class TriggerSetInVault : public pf::Component {
public:
    bool setTo = false;

    void OnTriggerEnter(const pf::Contact& contact) override;

    static void DescribeFields(pf::FieldTable<TriggerSetInVault>& t);
};

}  // namespace rv

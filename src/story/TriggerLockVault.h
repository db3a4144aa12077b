#pragma once
#include "platform/object/Ref.h"
#include "story/Trigger.h"

namespace rv {

class TriggerOpenVault;

// Ends the vault countdown early: the door closes behind a player who has left.
class TriggerLockVault : public Trigger {
public:
    pf::Ref<TriggerOpenVault> vault;

    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerLockVault>& t);
};

}  // namespace rv

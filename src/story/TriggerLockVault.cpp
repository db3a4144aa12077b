/*
 * Calls Lock on the linked vault door when the volume fires.
 */
#include "story/TriggerLockVault.h"

#include "story/TriggerOpenVault.h"

namespace rv {

void TriggerLockVault::TriggerActivate() {
    if (vault) vault->Lock();
}

void TriggerLockVault::DescribeFields(pf::FieldTable<TriggerLockVault>& t) {
    t.Inherit<Trigger>();
    t.Field("vault", &TriggerLockVault::vault);
}

}  // namespace rv

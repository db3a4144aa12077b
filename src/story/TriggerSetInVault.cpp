/*
 * Passes setTo to the level on each player entry; TriggerOpenVault reads the result for its
 * warning and final check.
 */
#include "story/TriggerSetInVault.h"

#include "levels/LevelController.h"
#include "story/Trigger.h"

namespace rv {

void TriggerSetInVault::OnTriggerEnter(const pf::Contact& contact) {
    if (Trigger::IsPlayer(contact) && LevelController::main) LevelController::main->SetPlayerInVault(setTo);
}

void TriggerSetInVault::DescribeFields(pf::FieldTable<TriggerSetInVault>& t) { t.Field("setTo", &TriggerSetInVault::setTo); }

}  // namespace rv

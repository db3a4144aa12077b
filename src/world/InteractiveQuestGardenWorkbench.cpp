/*
 * Trades the broken shovel for the scene's repaired one in a single tap, with no sequence and no
 * recorded state. After a repair nothing here frees the bench, so it stays in use.
 */
#include "world/InteractiveQuestGardenWorkbench.h"

#include "items/Inventory.h"
#include "items/Item.h"
#include "story/ScrapbookUnlock.h"
#include "world/QuestProp.h"

namespace rv {

void InteractiveQuestGardenWorkbench::Interact() {
    Interactive::Interact();
    // FindAndExpend is both the test and the payment: once this condition passes, the broken
    // shovel is gone and Inventory::main is known to be set.
    if (!Inventory::main || !Inventory::main->FindAndExpend(kBrokenShovel)) {
        QuestProp::Prompt(kNothingToRepairText, kPromptSeconds);
        SetInteractiveReady();
        return;
    }
    QuestProp::PlayUi(repairSound);
    QuestProp::Prompt(kRepairedText, kPromptSeconds);
    // The broken shovel's slot is free, so the repaired one always fits.
    if (giveOnUse && Inventory::main->AddItem(giveOnUse.get())) giveOnUse->Store();
    UnlockScrapbookEntry(kScrapbookPage, kScrapbookEntry);
}

void InteractiveQuestGardenWorkbench::DescribeFields(pf::FieldTable<InteractiveQuestGardenWorkbench>& t) {
    t.Inherit<Interactive>();
    t.Field("giveOnUse", &InteractiveQuestGardenWorkbench::giveOnUse);
    t.Field("repairSound", &InteractiveQuestGardenWorkbench::repairSound);
}

}  // namespace rv

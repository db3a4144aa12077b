/*
 * Digs up a grave on a tap when the inventory holds the shovel. Interact runs the live dig with
 * prompt, sound, recorded state and scrapbook entry, while SetState restores only the visible
 * result. Both go through ShowDug, so a dug grave looks the same either way.
 */
#include "world/InteractiveQuestDigGrave.h"

#include "items/Inventory.h"
#include "monster/AiController.h"
#include "story/ScrapbookUnlock.h"
#include "world/QuestProp.h"

namespace rv {

void InteractiveQuestDigGrave::Interact() {
    Interactive::Interact();
    // A missing inventory is treated like a missing shovel, and the grave is freed for another
    // try.
    if (!Inventory::main || !Inventory::main->TryFindItem(kShovel)) {
        QuestProp::Prompt(kNeedShovelText, kPromptSeconds);
        SetInteractiveReady();
        return;
    }
    QuestProp::Prompt(kDiggingText, kPromptSeconds);
    ShowDug();
    if (AiController::ai) AiController::ai->SetRuvevaAwareOfPlayer();
    QuestProp::PlayUi(digUpSound);
    UpdateAndSaveState(kStateDug);
    UnlockScrapbookEntry(kScrapbookPage, kScrapbookEntry);
}

void InteractiveQuestDigGrave::ShowDug() {
    QuestProp::Show(clearOnDig, false);
    QuestProp::Show(revealItem, true);
    QuestProp::DisableBoxCollider(*this);
}

void InteractiveQuestDigGrave::SetState(std::int32_t state) {
    // Any other value leaves the grave as the scene authored it.
    if (state != kStateDug) return;
    interactiveState = state;
    interactiveInUse = true;
    ShowDug();
}

void InteractiveQuestDigGrave::DescribeFields(pf::FieldTable<InteractiveQuestDigGrave>& t) {
    t.Inherit<Interactive>();
    t.Field("clearOnDig", &InteractiveQuestDigGrave::clearOnDig);
    t.Field("revealItem", &InteractiveQuestDigGrave::revealItem);
    t.Field("digUpSound", &InteractiveQuestDigGrave::digUpSound);
}

}  // namespace rv

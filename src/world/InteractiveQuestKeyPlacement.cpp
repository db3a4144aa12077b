/*
 * Fills one key slot and works out from all the linked slots how far the set has come. Interact
 * and SetState share SetPlaced, which marks the slot, then opens the vault entrance if the count
 * is full. The radio line, sound and scrapbook entry belong to Interact alone, so a restore stays
 * quiet.
 */
#include "world/InteractiveQuestKeyPlacement.h"

#include "hud/UiController.h"
#include "items/Inventory.h"
#include "story/ScrapbookUnlock.h"
#include "story/UiRadio.h"
#include "world/QuestProp.h"

namespace rv {

void InteractiveQuestKeyPlacement::Interact() {
    Interactive::Interact();
    // The key is taken by the check itself, so everything below must go through once it succeeds.
    if (!Inventory::main || !Inventory::main->FindAndExpend(requiredKey)) {
        SetInteractiveReady();
        return;
    }
    QuestProp::PlayUi(placementSound);
    UpdateAndSaveState(kStatePlaced);
    SetPlaced();
    // Must follow SetPlaced, which sets the placed flag; earlier, the count would leave out the
    // key just placed.
    CheckSequence();
    UnlockScrapbookEntry();
}

int InteractiveQuestKeyPlacement::PlacedCount() const {
    int count = 0;
    // Empty links are skipped, and this slot is counted only because allPlacements lists it too.
    for (const auto& slot : allPlacements)
        if (slot && slot->placed) ++count;
    return count;
}

void InteractiveQuestKeyPlacement::SetPlaced() {
    QuestProp::Show(hologramObject, false);
    QuestProp::Show(activatedObject, true);
    transform().SetLocalScale(pf::Vec3(1.0f));
    interactiveInUse = true;
    placed = true;
    // The flag is set before counting, so whichever slot comes last opens the entrance, whatever
    // the order of taps or restores.
    if (PlacedCount() >= kSlots) ActivateVaultEntrance();
}

void InteractiveQuestKeyPlacement::CheckSequence() {
    const int count = PlacedCount();
    if (count < 1 || count > kSlots || !UiController::ui || !UiController::ui->uiRadio) return;
    // The count picks the line: the third key gives 10 + 3 - 1 = 12. The range check above keeps
    // the result within 10..13.
    UiController::ui->uiRadio->Talk(kFirstKeyTalk + count - 1, nullptr);
}

void InteractiveQuestKeyPlacement::ActivateVaultEntrance() {
    QuestProp::Show(falseVaultEntrance, false);
    QuestProp::Show(vaultEntrance, true);
}

// The rv:: prefix is needed because this method hides the free function of the same name.
void InteractiveQuestKeyPlacement::UnlockScrapbookEntry() { rv::UnlockScrapbookEntry(unlockScrapbookPage, unlockScrapbookObject); }

void InteractiveQuestKeyPlacement::SetState(std::int32_t state) {
    if (state != kStatePlaced) return;
    interactiveState = state;
    SetPlaced();
}

void InteractiveQuestKeyPlacement::DescribeFields(pf::FieldTable<InteractiveQuestKeyPlacement>& t) {
    t.Inherit<Interactive>();
    t.Field("requiredKey", &InteractiveQuestKeyPlacement::requiredKey);
    t.Field("activatedObject", &InteractiveQuestKeyPlacement::activatedObject);
    t.Field("hologramObject", &InteractiveQuestKeyPlacement::hologramObject);
    t.Field("placementSound", &InteractiveQuestKeyPlacement::placementSound);
    t.Field("allPlacements", &InteractiveQuestKeyPlacement::allPlacements);
    t.Field("placed", &InteractiveQuestKeyPlacement::placed);
    t.Field("vaultEntrance", &InteractiveQuestKeyPlacement::vaultEntrance);
    t.Field("falseVaultEntrance", &InteractiveQuestKeyPlacement::falseVaultEntrance);
    t.Field("unlockScrapbookPage", &InteractiveQuestKeyPlacement::unlockScrapbookPage);
    t.Field("unlockScrapbookObject", &InteractiveQuestKeyPlacement::unlockScrapbookObject);
}

}  // namespace rv

// The HUD's inventory and storage-box screens: the eight slot pictures with their selection
// frames, the selected item's name and description with the Use and Drop buttons, and in
// storage mode the four slots of the shown storage page. The slots themselves are the
// inventory's; the storage box lives in the live save record.
#include <algorithm>

#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "localization/GlobalStringDatabase.h"
#include "persistence/SaveState.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "world/Interactive.h"
#include "world/InteractiveUseStorageBox.h"

namespace rv {
namespace {

// Without a widget or a string database the old text simply stays.
void SetTextFromTable(const pf::Ref<pf::Text>& text, int index) {
    if (text && GlobalStringDatabase::main) GlobalStringDatabase::main->SetTextOnUi(*text, index);
}

// Gives null for an index outside the inventory, an empty slot or no inventory at all, so callers
// need one test. A non-null result also proves that Inventory::main is set, which
// ItemButtonClicked relies on when it uses it unchecked.
Item* SlotItem(int index) {
    Inventory* inventory = Inventory::main.get();
    if (!inventory || index < 0 || index >= static_cast<int>(inventory->items.size())) return nullptr;
    return inventory->items[static_cast<std::size_t>(index)].get();
}

GameData* LiveRecord() { return SaveState::main ? &SaveState::main->coreGameData : nullptr; }

// The page shown, kept inside 0..7 whatever a loaded record said.
int ShownPage(GameData& record) {
    // The clamped page is written back into the record, so the page buttons count from a valid
    // value: a stored 12 becomes 7 and a stored -3 becomes 0.
    record.storageBoxPage = std::clamp(record.storageBoxPage, 0, UiController::kStoragePages - 1);
    return record.storageBoxPage;
}

}  // namespace

void UiController::ItemClearSelection() {
    if (Inventory::main) Inventory::main->DeselectItem();
    SetShown(uiInventoryButtonUse, false);
    SetShown(uiInventoryButtonDrop, false);
    if (uiInventoryItemTitle) uiInventoryItemTitle->SetText("");
    if (uiInventoryItemDescription) uiInventoryItemDescription->SetText("");
    for (const auto& frame : inventorySelectionImages)
        if (frame) frame->object().SetActive(false);
}

void UiController::RedrawInventory() {
    for (std::size_t slot = 0; slot < inventoryImages.size(); ++slot) {
        if (!inventoryImages[slot]) continue;
        const Item* item = SlotItem(static_cast<int>(slot));
        inventoryImages[slot]->SetOverrideSprite(item ? item->itemIcon : inventoryNoItem);
    }
    // In storage mode this one call refreshes both halves of the screen, so the code that moves
    // items or turns pages need not call RedrawStorageBox itself.
    if (isUsingStorageBox) RedrawStorageBox();
}

void UiController::RedrawStorageBox() {
    GameData* record = LiveRecord();
    if (!record) return;
    const int page = ShownPage(*record);
    for (std::size_t position = 0; position < storageBoxImages.size(); ++position) {
        if (!storageBoxImages[position]) continue;
        // Slots are numbered straight through all pages: with four to a page, position 3 on page 2
        // is slot 2 * 4 + 3 = 11.
        const std::size_t slot = position + static_cast<std::size_t>(page * Inventory::kStoragePageSize);
        const Item* item = nullptr;
        // A slot past the end of the record's list, an empty one, or a name the manifest does not
        // resolve falls through to the no-item picture.
        if (slot < record->itemsInStorageBox.size() && !record->itemsInStorageBox[slot].isEmpty() && Inventory::main)
            item = Inventory::main->PullFromManifest(record->itemsInStorageBox[slot].value());
        storageBoxImages[position]->SetOverrideSprite(item ? item->itemIcon : inventoryNoItem);
    }
    // Pages count from 0 inside and from 1 on screen, so page 0 reads "1/8".
    if (storageBoxPageDisplay)
        storageBoxPageDisplay->SetText(std::to_string(page + 1) + "/" + std::to_string(kStoragePages));
}

void UiController::ItemButtonClicked(int index) {
    // Clearing comes before the slot is looked up, so tapping an empty slot still drops the
    // previous selection.
    ItemClearSelection();
    Item* item = SlotItem(index);
    if (!item) return;
    if (isUsingStorageBox) {
        const std::int32_t page = Inventory::main->ShiftItemToStorage(*item);
        // -1 means the box took nothing; the item then stays in its inventory slot. Any other
        // value is the page it was stored on.
        if (page == -1) {
            DisplayInventoryPrompt(kStorageFullText, kStoragePromptSeconds);
        } else {
            Inventory::main->items[static_cast<std::size_t>(index)] = {};
            if (GameData* record = LiveRecord()) record->storageBoxPage = page;  // turn to where it went
            PlayUi(soundStorageSwapItem);
        }
    } else {
        PlayUi(item->interactSound);
        SetShown(uiInventoryButtonUse, true);
        SetShown(uiInventoryButtonDrop, false);
        Inventory::main->SelectItem(index);
        uiInventoryPromptDisplayTime = 0.0f;  // a showing prompt hides a frame later
        SetTextFromTable(uiInventoryItemTitle, item->itemNameTextIndex);
        SetTextFromTable(uiInventoryItemDescription, item->itemDescriptionTextIndex);
        // Only the upper bound needs a test, because a negative index made SlotItem return null
        // above.
        if (index < static_cast<int>(inventorySelectionImages.size()) &&
            inventorySelectionImages[static_cast<std::size_t>(index)])
            inventorySelectionImages[static_cast<std::size_t>(index)]->object().SetActive(true);
    }
    RedrawInventory();
}

void UiController::InventoryUseItem() {
    if (Inventory::main) Inventory::main->UseSelectedItem();
    RedrawInventory();
}

void UiController::InventoryDropItem() {
    if (Inventory::main) Inventory::main->DropSelectedItem();
    RedrawInventory();
}

// The inventory gets a fresh item of the stored kind, so two taken out of the box are two
// items. A name the manifest does not know adds nothing, but its slot is still cleared.
void UiController::StorageButtonClicked(int index) {
    GameData* record = LiveRecord();
    Inventory* inventory = Inventory::main.get();
    if (!record || !inventory || index < 0 || index >= Inventory::kStoragePageSize) return;
    const std::size_t slot = static_cast<std::size_t>(index + ShownPage(*record) * Inventory::kStoragePageSize);
    if (slot >= record->itemsInStorageBox.size() || record->itemsInStorageBox[slot].isEmpty()) return;
    // The fresh item is made before the inventory has agreed to take it, so on a refusal its
    // object must be destroyed here. That path returns before the record is touched, and the
    // stored name stays in the box.
    Item* copy = inventory->CopyFromManifest(record->itemsInStorageBox[slot].value());
    if (!inventory->AddItem(copy)) {
        if (copy) world().Destroy(copy->object());
        DisplayInventoryPrompt(kInventoryFullText, kStoragePromptSeconds);
        return;
    }
    record->itemsInStorageBox[slot] = RecordString("");
    PlayUi(soundStorageSwapItem);
    RedrawInventory();
}

void UiController::NextPage() {
    GameData* record = LiveRecord();
    // ShownPage clamps the record before the increment, so the page cannot pass 7: from 6 it turns
    // to 7, and at 7 the tap does nothing, not even a sound.
    if (!record || ShownPage(*record) >= kStoragePages - 1) return;
    PlayUi(soundStoragePageSwap);
    ++record->storageBoxPage;
    RedrawInventory();
}

void UiController::PreviousPage() {
    GameData* record = LiveRecord();
    if (!record || ShownPage(*record) <= 0) return;
    PlayUi(soundStoragePageSwap);
    --record->storageBoxPage;
    RedrawInventory();
}

void UiController::StorageBoxUsed(pf::Ref<Interactive> c) {
    // The box must be stored before the toggle and kept while the screen is up, since closing
    // hands it to ReactivateStorage.
    callbackBox = std::move(c);
    ToggleStorageBox();
}

// Opens and closes by flipping isUsingStorageBox and inventoryUp together, so the two must agree
// on entry: both false to open, both true to close. ToggleInventory also comes here when it is
// called with both set.
void UiController::ToggleStorageBox() {
    // The direction comes from whether the touch controls are active now, not from the flags
    // flipped below.
    SetGameplayElementsVisible(!(uiControls && uiControls->activeSelf()));
    isUsingStorageBox = !isUsingStorageBox;
    inventoryUp = !inventoryUp;
    if (uiInventoryBackground)
        uiInventoryBackground->SetSprite(isUsingStorageBox ? uiBackgroundStorageBox : uiBackgroundInventory);
    SetShown(uiInventoryPanel, inventoryUp);
    ItemClearSelection();
    // Both flags are already flipped here, so on opening this draws the storage page as well.
    if (inventoryUp) RedrawInventory();
    SetShown(uiJoystickLeft, !inventoryUp);
    PlayUi(isUsingStorageBox ? soundStorageOpen : soundStorageClose);
    // The scrapbook button hides in storage mode and comes back as it was.
    if (uiScrapbookButton) {
        if (isUsingStorageBox) {
            // The button's state has to be read before it is hidden, or closing would restore the
            // hidden state.
            scrapbookButtonWasShown_ = uiScrapbookButton->activeSelf();
            uiScrapbookButton->SetActive(false);
        } else {
            uiScrapbookButton->SetActive(scrapbookButtonWasShown_);
        }
    }
    RefreshInventoryLabels();
    SetShown(uiStorageBoxPanel, isUsingStorageBox);
    // Runs on closing only; inventoryUp already holds the new state.
    if (!inventoryUp && callbackBox) StartSequence(ReactivateStorage());
}

pf::Sequence UiController::ReactivateStorage() {
    co_await pf::WaitSeconds{kStorageReadyDelay};
    // The reference is tested again after the wait, because the box may have gone in the meantime.
    if (callbackBox) callbackBox->SetInteractiveReady();
}

void UiController::ShowTutorialStorageBox() {
    SetShown(uiTutorialStorageBox, true);
    if (InteractiveUseStorageBox::main) InteractiveUseStorageBox::main->StartDelayUse();
    HideGameplayElements(true);
    pf::Time::SetTimeScale(0.0f);
    ClickSound();
}

// Reads isUsingStorageBox, so a caller changing the mode must flip the flag first.
void UiController::RefreshInventoryLabels() {
    SetTextFromTable(uiInventoryHeader, isUsingStorageBox ? kStorageBoxHeaderText : kInventoryHeaderText);
}

}  // namespace rv

/*
 * Keeps the carried items in a fixed row of slots, where an empty reference is a free slot and a
 * `selectedItem` of -1 means no selection. Items enter through AddItem or, from a save, through
 * CollectedSaveData, and leave by being expended or dropped. The save and the storage box hold
 * only names, so the manifest turns a name back into an object: BuildManifest makes inactive
 * instances of the templates on first need, and the lookups search those. OnCreate sizes the row
 * first, since AddItem fills slots but adds none.
 */
#include "items/Inventory.h"

#include <set>

#include "core/Singleton.h"
#include "hud/UiController.h"
#include "items/Item.h"
#include "persistence/SaveState.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "player/PlayerController.h"

namespace rv {

pf::Ref<Inventory> Inventory::main;

void Inventory::OnCreate() {
    ClaimSingleton(main, this);
    items.resize(kSlotCount);  // the save and the screen handle exactly eight slots
}

void Inventory::OnFirstTick() {
    CheckManifestCoverage();
    // An id of 0 means that no handler is registered yet, so a repeated call cannot add a second
    // one.
    if (sceneLoadedHandler_ == 0)
        sceneLoadedHandler_ = pf::SceneManager::Current().AddLoadedHandler(this, [this](int) { OnSceneLoaded(); });
}

void Inventory::OnSceneLoaded() { CheckManifestCoverage(); }

// Fills the lowest free slot: with 0 and 2 taken, the item goes to 1. On false the item was not
// stored and the player has seen the prompt; the caller still has to deal with it.
bool Inventory::AddItem(Item* item) {
    for (auto& slot : items)
        if (!slot) {
            slot = pf::Ref<Item>(item);
            return true;
        }
    if (UiController::ui) UiController::ui->DisplayGenericPrompt(kInventoryFullText, kInventoryFullSeconds);
    return false;
}

// With two items of one name the lower slot wins, so FindAndExpend spends them one at a time from
// the front.
std::int32_t Inventory::TryFindItemIndex(const std::string& name) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->itemName == name) return static_cast<std::int32_t>(i);
    return -1;
}

Item* Inventory::TryFindItem(const std::string& name) const {
    const std::int32_t i = TryFindItemIndex(name);
    return i < 0 ? nullptr : items[static_cast<std::size_t>(i)].get();
}

bool Inventory::FindAndExpend(const std::string& name) {
    const std::int32_t i = TryFindItemIndex(name);
    if (i < 0) return false;
    ExpendItemByIndex(i);
    return true;
}

// The item object is not destroyed: it stays inactive under the player rig.
void Inventory::ExpendItemByIndex(int i) {
    pf::Log::Info("Expending Item " + std::to_string(i));
    if (ValidSlot(i)) items[static_cast<std::size_t>(i)] = {};
}

// False means that nothing changed: the index is out of range, the slot is empty or the item may
// not be dropped.
bool Inventory::DropByIndex(int index) {
    if (!ValidSlot(index)) return false;
    Item* item = items[static_cast<std::size_t>(index)].get();
    if (!item || !item->canBeDropped) return false;
    const pf::Transform& from = PlayerController::main ? PlayerController::main->transform() : transform();
    // The drop point lies `dropBelowPlayer` under the player's position, or under this object's
    // when there is no player.
    item->Drop(from.position() - pf::Vec3(0.0f, dropBelowPlayer, 0.0f));
    items[static_cast<std::size_t>(index)] = {};
    return true;
}

// An index out of range or an empty slot clears the selection instead of keeping the old one.
void Inventory::SelectItem(int index) {
    selectedItem = ValidSlot(index) && items[static_cast<std::size_t>(index)] ? index : -1;
}

// A consumable's use closes the screen on its way (clearing the selection), so the slot is
// remembered before the use.
void Inventory::UseSelectedItem() {
    if (!ValidSlot(selectedItem)) return;
    const int slot = selectedItem;
    Item* item = items[static_cast<std::size_t>(slot)].get();
    if (!item) return;
    if (UiController::ui)
        UiController::ui->DisplayInventoryPrompt(item->canBeUsed ? kItemUsedText : kCannotUseText, kUsePromptSeconds);
    // UseItem's result decides whether the item is spent; on false it stays in its slot.
    if (item->UseItem()) ExpendItemByIndex(slot);
    if (UiController::ui) UiController::ui->ItemClearSelection();
}

void Inventory::DropSelectedItem() {
    if (selectedItem == -1) return;
    DropByIndex(selectedItem);
    if (UiController::ui) UiController::ui->ItemClearSelection();
}

// ---- the item manifest ----

void Inventory::BuildManifest() {
    // The work is done once, so each lookup can call this first without caring whether another
    // already has.
    if (manifestBuilt_) return;
    manifestBuilt_ = true;
    for (const auto& tmpl : itemManifest) {
        if (!tmpl) continue;
        pf::Ref<pf::SceneObject> made = pf::Instantiate(*tmpl, pf::kVec3Zero, pf::kQuatIdentity, &object());
        if (!made) continue;
        made->SetActive(false);
        Item* item = made->GetComponent<Item>();
        if (!item) pf::Log::Error("The item manifest's template '" + tmpl->name() + "' holds no item");
        // A template without an item is logged but still adds an entry, an empty one, which is why
        // the lookups test an entry before reading its name.
        manifestItems_.emplace_back(item);
    }
}

// Returns the manifest's own instance, the same one on each call. Use it to look an item up, and
// CopyFromManifest for one that goes into a slot.
Item* Inventory::PullFromManifest(const std::string& name) {
    BuildManifest();
    for (const auto& item : manifestItems_)
        if (item && item->itemName == name) return item.get();
    return nullptr;
}

// Makes a new instance on each call, so two saved slots with the same name get separate items. The
// copy is inactive and sits under this object; an unknown name or a failed instantiation gives
// null.
Item* Inventory::CopyFromManifest(const std::string& name) {
    BuildManifest();
    for (std::size_t i = 0; i < manifestItems_.size(); ++i) {
        if (!manifestItems_[i] || manifestItems_[i]->itemName != name) continue;
        pf::Ref<pf::SceneObject> copy = pf::Instantiate(*itemManifest[i], pf::kVec3Zero, pf::kQuatIdentity, &object());
        if (!copy) return nullptr;
        copy->SetActive(false);
        return copy->GetComponent<Item>();
    }
    return nullptr;
}

// Stores only the name and leaves the inventory slot for the caller to clear. The result is the
// storage page, found by whole division: if a page held 8 entries, entry 10 would be on page 1. It
// is -1 when the box is full or there is no save state.
std::int32_t Inventory::ShiftItemToStorage(const Item& item) {
    if (!SaveState::main) return -1;
    auto& box = SaveState::main->coreGameData.itemsInStorageBox;
    for (std::size_t s = 0; s < box.size(); ++s)
        if (box[s].isEmpty()) {
            box[s] = RecordString(item.itemName);
            return static_cast<std::int32_t>(s) / kStoragePageSize;
        }
    return -1;
}

// A carriable kind without a manifest entry would vanish from the storage box and from a
// reload, so every one in the level is named once.
void Inventory::CheckManifestCoverage() {
    BuildManifest();  // before walking the objects: building adds objects
    std::set<std::string> reported;
    for (const auto& owned : world().objects()) {
        const pf::SceneObject& o = *owned;
        // Objects that outlive a load or are about to be destroyed are not part of the level being
        // checked.
        if (o.keptAcrossLoads() || o.isDestroyPending()) continue;
        const Item* item = o.GetComponent<Item>();
        if (!item || !item->addToInventory || reported.count(item->itemName)) continue;
        if (PullFromManifest(item->itemName)) continue;
        reported.insert(item->itemName);
        pf::Log::Error("The item manifest has no entry for \"" + item->itemName + "\" (object '" + o.name() +
                       "'): it would vanish from the storage box and from a reload");
    }
}

// ---- the story save ----

std::optional<std::string> Inventory::SavedItemName(std::size_t slot) const {
    // An empty slot and a number past the end both give no name, so a caller need not check the
    // range first.
    if (slot >= items.size() || !items[slot]) return std::nullopt;
    return items[slot]->itemName;
}

// Saved slot n is restored to slot n, so gaps between items survive; this needs kSlotCount to be
// at least kInventorySlots. A name that cannot be copied is logged and skipped, and the remaining
// slots still load.
void Inventory::CollectedSaveData(const GameData& dat) {
    items.resize(kSlotCount);
    for (std::size_t slot = 0; slot < GameData::kInventorySlots; ++slot) {
        if (dat.itemsInInventory[slot].isEmpty()) continue;
        const std::string& name = dat.itemsInInventory[slot].value();
        if (Item* copy = CopyFromManifest(name)) {
            items[slot] = pf::Ref<Item>(copy);
        } else {
            pf::Log::Error("The saved inventory names \"" + name + "\", which the item manifest does not know");
        }
    }
}

void Inventory::DescribeFields(pf::FieldTable<Inventory>& t) {
    t.Field("items", &Inventory::items);
    t.Field("selectedItem", &Inventory::selectedItem);
    t.Field("dropBelowPlayer", &Inventory::dropBelowPlayer);
    t.Field("itemManifest", &Inventory::itemManifest);
}

}  // namespace rv

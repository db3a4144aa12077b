#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SavedInventory.h"
#include "platform/data/FieldTable.h"
#include "platform/data/Template.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

class Item;

// The player's eight item slots, held on the player rig, and the item manifest that turns a
// stored name back into an item (the save's inventory and the storage box keep names only).
// The first inventory takes the static field and keeps it while it lives (the rig carries it
// from level to level). Doors and quests take keys and tools away through FindAndExpend.
class Inventory : public pf::Component, public SavedInventory {
public:
    static pf::Ref<Inventory> main;
    static constexpr int kSlotCount = 8;
    static constexpr int kStorageSlots = 32;
    static constexpr int kStoragePageSize = 4;
    static constexpr int kInventoryFullText = 210;  // "Inventory Full!"
    static constexpr float kInventoryFullSeconds = 1.0f;
    static constexpr int kItemUsedText = 66;   // "Item used..."
    static constexpr int kCannotUseText = 65;  // "Cannot use this item..."
    static constexpr float kUsePromptSeconds = 1.0f;

    std::vector<pf::Ref<Item>> items;  // the slots; an empty slot holds nothing
    std::int32_t selectedItem = -1;
    // How far below the player object a dropped item lands (the rig's capsule sets it so the
    // item rests on the floor).
    float dropBelowPlayer = 1.0f;
    // One item template per itemName. Each is built once, inactive, under the inventory: that
    // copy is the "template itself" the storage box shows and hands out copies of.
    std::vector<std::shared_ptr<pf::Template>> itemManifest;

    // The first empty slot takes the item; a full inventory says so for a second and refuses.
    bool AddItem(Item* item);
    std::int32_t TryFindItemIndex(const std::string& name) const;
    Item* TryFindItem(const std::string& name) const;
    // Takes the first item of that name out of its slot; false when the player has none.
    bool FindAndExpend(const std::string& name);
    void ExpendItemByIndex(int i);
    // Drops the slot's item a metre below the player's middle; false when it cannot be dropped.
    bool DropByIndex(int index);
    void SelectItem(int index);
    void DeselectItem() { selectedItem = -1; }
    void ResetInventoryState() { selectedItem = -1; }
    void UseSelectedItem();
    void DropSelectedItem();

    // The manifest's item of that name (not a copy), or nullptr.
    Item* PullFromManifest(const std::string& name);
    // A new inactive item of that kind under the inventory, or nullptr when the manifest has
    // no entry for the name.
    Item* CopyFromManifest(const std::string& name);
    // Parks the item's name in the first free storage slot of the live save record; the page
    // it went to, or -1 when the box is full.
    std::int32_t ShiftItemToStorage(const Item& item);
    // Logs every carriable kind of the running level that the manifest cannot rebuild.
    void CheckManifestCoverage();

    std::optional<std::string> SavedItemName(std::size_t slot) const override;
    // Rebuilds the slots from a loaded record, as fresh copies of the manifest's items.
    void CollectedSaveData(const GameData& dat) override;

    static void DescribeFields(pf::FieldTable<Inventory>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;

private:
    bool ValidSlot(int i) const { return i >= 0 && i < static_cast<int>(items.size()); }
    void BuildManifest();
    void OnSceneLoaded();

    std::vector<pf::Ref<Item>> manifestItems_;
    bool manifestBuilt_ = false;
    int sceneLoadedHandler_ = 0;
};

}  // namespace rv

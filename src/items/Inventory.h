#pragma once
#include <optional>
#include <string>

#include "persistence/SavedInventory.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// The player's eight item slots, held on the player rig. The first inventory takes the static
// field and keeps it while it lives (the rig carries it from level to level).
class Inventory : public pf::Component, public SavedInventory {
public:
    static pf::Ref<Inventory> main;
    static constexpr int kSlotCount = 8;

    // No item kinds exist yet, so every slot is empty and a loaded record has no item to rebuild.
    std::optional<std::string> SavedItemName(std::size_t slot) const override;
    void CollectedSaveData(const GameData& data) override;

    static void DescribeFields(pf::FieldTable<Inventory>&) {}

protected:
    void OnCreate() override;
};

}  // namespace rv

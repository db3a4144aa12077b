#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "persistence/format/GameData.h"

namespace rv {

// What the story save needs of the inventory (Inventory implements it).
class SavedInventory {
public:
    virtual ~SavedInventory() = default;
    // The itemName of the item in a slot (0..7), or nothing for an empty slot.
    virtual std::optional<std::string> SavedItemName(std::size_t slot) const = 0;
    // Rebuilds the inventory from a loaded record.
    virtual void CollectedSaveData(const GameData& data) = 0;
};

}  // namespace rv

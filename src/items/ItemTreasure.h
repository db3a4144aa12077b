#pragma once
#include <cstdint>

#include "items/Item.h"

namespace rv {

// Loot: its value goes to the player's fortune once the pickup has taken it.
class ItemTreasure : public Item {
public:
    std::int32_t value = 50;  // dollars

    bool PickupItem() override;

    static void DescribeFields(pf::FieldTable<ItemTreasure>& t);
};

}  // namespace rv

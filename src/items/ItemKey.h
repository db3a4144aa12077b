#pragma once
#include "items/Item.h"

namespace rv {

// A key or a quest tool. It is never used from the inventory: doors and quests take it away
// through Inventory::FindAndExpend.
class ItemKey : public Item {
public:
    bool tutorialClearPrompt = false;  // picking it up clears the tutorial line

    bool PickupItem() override;
    bool UseItem() override { return false; }
    std::string UseItemMessage() const override { return "Cannot use this..."; }

    static void DescribeFields(pf::FieldTable<ItemKey>& t);
};

}  // namespace rv

#pragma once
#include "items/Item.h"

namespace rv {

// A page of pages mode: used at once on pickup (its scene data leaves addToInventory off), it
// counts towards the eight and is gone. Pages are never recorded in the story save.
class ItemPage : public Item {
public:
    static constexpr int kPageFoundText = 202;  // "Page found..."
    static constexpr float kPageFoundSeconds = 1.5f;

    bool UseItem() override;

    static void DescribeFields(pf::FieldTable<ItemPage>& t) { t.Inherit<Item>(); }
};

}  // namespace rv

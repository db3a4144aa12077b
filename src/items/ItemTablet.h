#pragma once
#include "items/Item.h"

namespace rv {

// The security tablet: using it unlocks the tablet for good and brings up its HUD button and
// the camera hint.
class ItemTablet : public Item {
public:
    bool UseItem() override;

    static void DescribeFields(pf::FieldTable<ItemTablet>& t) { t.Inherit<Item>(); }
};

}  // namespace rv

#pragma once
#include "items/ItemUser.h"

namespace rv {

// Gives the player sanity back (percent points), as a bottle of Sany-T does.
class ItemUserVitals : public ItemUser {
public:
    float increaseSanity = 0.0f;

    void UseItem() override;

    static void DescribeFields(pf::FieldTable<ItemUserVitals>& t);
};

}  // namespace rv

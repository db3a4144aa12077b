#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// What an item does on use beyond its hands sequence: the item names it in activateOnUse and
// runs its UseItem. The base does nothing.
class ItemUser : public pf::Component {
public:
    virtual void UseItem() {}

    static void DescribeFields(pf::FieldTable<ItemUser>&) {}
};

}  // namespace rv

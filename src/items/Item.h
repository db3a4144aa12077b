#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// Base of every pick-up in a level (tag "Item"). A tap that the look code picks, or a mouse
// press in desktop mode, reaches TouchItem; each kind of item says what picking it up does.
class Item : public pf::Component {
public:
    bool isActive = true;  // the item can be picked up

    // The tap entry point: ignored while the player is busy or the item is inactive.
    void TouchItem();
    virtual void PickupItem() = 0;

    void OnMouseDown() override;

    static void DescribeFields(pf::FieldTable<Item>& t);
};

}  // namespace rv

#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// The first-person hands and the items they hold, on the player camera. The player hub keeps a
// reference to it; the item-use sequences drive it.
class HudWeaponController : public pf::Component {
public:
    static void DescribeFields(pf::FieldTable<HudWeaponController>&) {}
};

}  // namespace rv

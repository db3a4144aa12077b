#pragma once
#include "items/HudUseItem.h"

namespace rv {

// The security scanner's hands: the base sequence under a name of its own for the scene data.
class HudUseItemSecurityScanner : public HudUseItem {
public:
    static void DescribeFields(pf::FieldTable<HudUseItemSecurityScanner>& t) { t.Inherit<HudUseItem>(); }
};

}  // namespace rv

#pragma once
#include "items/Powerup.h"

namespace rv {

// While it runs the level's Ruveva stands frozen.
class PowerupEffigy : public Powerup {
public:
    PowerupEffigy() { type = UseItemType::Effigy; }
    static void DescribeFields(pf::FieldTable<PowerupEffigy>& t) { t.Inherit<Powerup>(); }

    void StartUsage() override;
    void EndUsage() override;
};

}  // namespace rv

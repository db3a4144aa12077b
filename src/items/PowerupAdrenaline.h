#pragma once
#include "items/Powerup.h"

namespace rv {

// While it runs the player runs at the adrenaline speed.
class PowerupAdrenaline : public Powerup {
public:
    PowerupAdrenaline() { type = UseItemType::Adrenaline; }
    static void DescribeFields(pf::FieldTable<PowerupAdrenaline>& t) { t.Inherit<Powerup>(); }

    void StartUsage() override;
    void EndUsage() override;
};

}  // namespace rv

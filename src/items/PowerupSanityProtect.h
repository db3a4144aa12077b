#pragma once
#include "items/Powerup.h"

namespace rv {

// While it runs looking at the Ruveva costs no sanity.
class PowerupSanityProtect : public Powerup {
public:
    PowerupSanityProtect() { type = UseItemType::Protector; }
    static void DescribeFields(pf::FieldTable<PowerupSanityProtect>& t) { t.Inherit<Powerup>(); }

    void StartUsage() override;
    void EndUsage() override;
};

}  // namespace rv

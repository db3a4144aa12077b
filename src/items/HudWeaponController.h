#pragma once
#include "core/UseItemType.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// The first-person hands and the items they hold, on the player camera. The player hub keeps a
// reference to it; using a consumable starts the hands sequence of its kind here. Each sequence
// is begun from the inventory screen, so it closes that screen (keeping the joystick hidden
// while the hands play). The hands' animations and the timed effects they spawn come with the
// hands sequences themselves.
class HudWeaponController : public pf::Component {
public:
    void UseItem_SaniT() { BeginUse(); }
    void UseItem_Effigy() { BeginUse(); }
    void UseItem_SecurityScanner() { BeginUse(); }
    void UseItem_Adrenaline() { BeginUse(); }
    void UseItem_SanityProtect() { BeginUse(); }
    void UseItem_NoiseMaker() { BeginUse(); }
    void UseItem_MotionTracker() { BeginUse(); }
    // The sequence of a use kind; Undefined starts none.
    void UseItemOfType(UseItemType type);

    static void DescribeFields(pf::FieldTable<HudWeaponController>&) {}

private:
    void BeginUse();
};

}  // namespace rv

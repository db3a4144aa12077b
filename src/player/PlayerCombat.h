#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// Shows or hides the security tablet held in the first-person view.
class PlayerCombat : public pf::Component {
public:
    pf::Ref<pf::SceneObject> hudWeaponTablet;

    void SetTabletRevealed(bool setTo) {
        if (hudWeaponTablet) hudWeaponTablet->SetActive(setTo);
    }

    static void DescribeFields(pf::FieldTable<PlayerCombat>& t) {
        t.Field("hudWeaponTablet", &PlayerCombat::hudWeaponTablet);
    }
};

}  // namespace rv

#pragma once
#include "core/UseItemType.h"
#include "items/HudUseItem.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The first-person hands and the items they hold, on the player camera. Using a consumable from
// the inventory starts the hands sequence of its kind here; the inventory closes first, so the
// HUD stays hidden until the hands are put away. One sequence plays at a time.
class HudWeaponController : public pf::Component {
public:
    pf::Ref<HudUseItem> useItemSaniT;
    pf::Ref<HudUseItem> useItemEffigy;
    pf::Ref<HudUseItem> useItemSecurityScanner;
    pf::Ref<HudUseItem> useItemAdrenaline;
    pf::Ref<HudUseItem> useItemSanityProtect;
    pf::Ref<HudUseItem> useItemNoiseMaker;
    pf::Ref<HudUseItem> useItemMotionTracker;
    pf::Ref<pf::SceneObject> idleHands;  // the empty hand held in view: put away while a sequence plays

    void UseItem_SaniT() { UseWith(useItemSaniT); }
    void UseItem_Effigy() { UseWith(useItemEffigy); }
    void UseItem_SecurityScanner() { UseWith(useItemSecurityScanner); }
    void UseItem_Adrenaline() { UseWith(useItemAdrenaline); }
    void UseItem_SanityProtect() { UseWith(useItemSanityProtect); }
    void UseItem_NoiseMaker() { UseWith(useItemNoiseMaker); }
    void UseItem_MotionTracker() { UseWith(useItemMotionTracker); }
    // The sequence of a use kind; Undefined starts none.
    void UseItemOfType(UseItemType type);
    // Puts away every hands sequence but the noise maker's (the Ruveva's grab).
    void DisableAllHudWeapons();
    // A hands sequence plays: no other item can be used meanwhile.
    bool IsUsingItem() const;

    static void DescribeFields(pf::FieldTable<HudWeaponController>& t);

protected:
    void OnFrameTick() override;

private:
    void UseWith(const pf::Ref<HudUseItem>& hands);
};

}  // namespace rv

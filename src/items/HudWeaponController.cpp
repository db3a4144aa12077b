/*
 * Picks the hands for a use type and makes sure that one sequence runs at a time. UseItemOfType
 * leads through the UseItem methods to UseWith, which refuses while IsUsingItem is true, closes
 * the inventory and starts the hands. No state is kept here about what is playing: IsUsingItem
 * asks each of the hands, and OnFrameTick derives the idle hand's visibility from the answer.
 */
#include "items/HudWeaponController.h"

#include "hud/UiController.h"

namespace rv {

void HudWeaponController::UseItemOfType(UseItemType type) {
    switch (type) {
        case UseItemType::SaniT:
            UseItem_SaniT();
            break;
        case UseItemType::Effigy:
            UseItem_Effigy();
            break;
        case UseItemType::SecurityScan:
            UseItem_SecurityScanner();
            break;
        case UseItemType::Adrenaline:
            UseItem_Adrenaline();
            break;
        case UseItemType::Protector:
            UseItem_SanityProtect();
            break;
        case UseItemType::NoiseMaker:
            UseItem_NoiseMaker();
            break;
        case UseItemType::MotionTracker:
            UseItem_MotionTracker();
            break;
        case UseItemType::Undefined:
            break;
    }
}

// While a sequence runs, the request is dropped and the inventory stays as it is. If `hands` is
// unset, an open inventory still closes but nothing plays.
void HudWeaponController::UseWith(const pf::Ref<HudUseItem>& hands) {
    if (IsUsingItem()) return;
    // Closing the inventory shows the HUD again, so it closes before the hands hide it; the
    // joystick stays hidden while the hands play.
    if (UiController::ui && UiController::ui->inventoryUp) UiController::ui->ToggleInventory(false);
    if (hands) hands->StartUsage();
}

bool HudWeaponController::IsUsingItem() const {
    // Hands added to the class must join this list, or their sequence would not block another and
    // the idle hand would stay in view beside them.
    for (const pf::Ref<HudUseItem>* hands : {&useItemSaniT, &useItemEffigy, &useItemSecurityScanner, &useItemAdrenaline,
                                             &useItemSanityProtect, &useItemNoiseMaker, &useItemMotionTracker})
        if (*hands && (*hands)->IsRunning()) return true;
    return false;
}

// The empty hand goes while both hands hold an item up, and comes back when they put it away.
void HudWeaponController::OnFrameTick() {
    if (!idleHands) return;
    const bool show = !IsUsingItem();
    // SetActive is called only when the state changes, not on every frame.
    if (idleHands->activeSelf() != show) idleHands->SetActive(show);
}

void HudWeaponController::DisableAllHudWeapons() {
    // Cancel ignores hands that are not running, so no test is needed here. IsUsingItem can still
    // be true afterwards, when the noise maker is the one playing.
    for (const pf::Ref<HudUseItem>* hands : {&useItemSaniT, &useItemEffigy, &useItemSecurityScanner, &useItemAdrenaline,
                                             &useItemSanityProtect, &useItemMotionTracker})
        if (*hands) (*hands)->Cancel();
}

void HudWeaponController::DescribeFields(pf::FieldTable<HudWeaponController>& t) {
    t.Field("useItemSaniT", &HudWeaponController::useItemSaniT);
    t.Field("idleHands", &HudWeaponController::idleHands);
    t.Field("useItemEffigy", &HudWeaponController::useItemEffigy);
    t.Field("useItemSecurityScanner", &HudWeaponController::useItemSecurityScanner);
    t.Field("useItemAdrenaline", &HudWeaponController::useItemAdrenaline);
    t.Field("useItemSanityProtect", &HudWeaponController::useItemSanityProtect);
    t.Field("useItemNoiseMaker", &HudWeaponController::useItemNoiseMaker);
    t.Field("useItemMotionTracker", &HudWeaponController::useItemMotionTracker);
}

}  // namespace rv

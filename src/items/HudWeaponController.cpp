#include "items/HudWeaponController.h"

#include "hud/UiController.h"

namespace rv {

void HudWeaponController::UseItemOfType(UseItemType type) {
    switch (type) {
        case UseItemType::SaniT: UseItem_SaniT(); break;
        case UseItemType::Effigy: UseItem_Effigy(); break;
        case UseItemType::SecurityScan: UseItem_SecurityScanner(); break;
        case UseItemType::Adrenaline: UseItem_Adrenaline(); break;
        case UseItemType::Protector: UseItem_SanityProtect(); break;
        case UseItemType::NoiseMaker: UseItem_NoiseMaker(); break;
        case UseItemType::MotionTracker: UseItem_MotionTracker(); break;
        case UseItemType::Undefined: break;
    }
}

void HudWeaponController::BeginUse() {
    if (UiController::ui) UiController::ui->ToggleInventory(false);
}

}  // namespace rv

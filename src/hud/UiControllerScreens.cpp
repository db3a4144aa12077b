// The HUD's toggles of its full-screen elements: the security tablet and the inventory. Both
// keep the mode flags, the joystick, the button faces and the sounds in step; the tablet's
// feeds and the inventory's slots are drawn by their own screens.
#include "hud/UiController.h"

#include "journal/UiScrapbook.h"
#include "player/PlayerController.h"
#include "security/SecurityController.h"
#include "security/UiSecurityTablet.h"

namespace rv {

void UiController::SetButtonFace(const pf::Ref<pf::Button>& button, const std::shared_ptr<pf::Sprite>& face) {
    if (!button) return;
    if (pf::Image* image = button->image()) image->SetSprite(face);
}

void UiController::ToggleSecurity() {
    // A level without security cameras has nothing to watch.
    if (!SecurityController::main || !SecurityController::main->HasCameras()) return;
    if (keypadUp) DoorCodeEnd();
    if (uiSecurityTablet && uiSecurityTablet->isTogglingSecurity) return;
    if (inventoryUp && !securityUp) ToggleInventory(true);

    securityUp = !securityUp;
    if (uiSecurityTablet) uiSecurityTablet->ToggleSecurity(securityUp);

    const bool inCloset = PlayerController::main && PlayerController::main->currentCloset;
    if (!inCloset) SetShown(uiJoystickLeft, !inventoryUp && !securityUp);
    SetButtonFace(inCloset ? uiButtonSecurityCloset : uiButtonSecurity,
                  securityUp ? uiButtonSecurityToggled : uiButtonSecurityBase);
    PlayUi(securityUp ? soundSecurity : soundClick);
}

void UiController::CloseSecurity() {
    // A raise under way ends first, or the toggle below would wait for it.
    if (uiSecurityTablet) uiSecurityTablet->CancelRaise();
    if (securityUp) ToggleSecurity();
}

void UiController::ToggleInventory(bool redrawJoystick) {
    // In storage mode every way of closing the screen closes the storage box with it.
    if (isUsingStorageBox && inventoryUp) {
        ToggleStorageBox();
        return;
    }
    if (keypadUp) DoorCodeEnd();
    if (uiSecurityTablet && uiSecurityTablet->isTogglingSecurity) return;
    if (securityUp && !inventoryUp) ToggleSecurity();

    inventoryUp = !inventoryUp;
    SetShown(uiInventoryPanel, inventoryUp);
    if (securityUp || inventoryUp) {
        HideGameplayElements(false);
    } else {
        RevealGameplayElements(false);
    }
    if (uiScrapbookPanel && uiScrapbookPanel->activeSelf()) {
        SetShown(uiScrapbookPanel, false);
        SetShown(scrapbookObject, false);
        if (uiScrapbook) uiScrapbook->HideAll();
    }
    ItemClearSelection();
    if (inventoryUp) {
        RefreshInventoryLabels();
        RedrawInventory();
    }

    SetShown(uiJoystickLeft, redrawJoystick && !inventoryUp && !securityUp);
    SetButtonFace(uiButtonInventory, inventoryUp ? uiButtonInventoryToggled : uiButtonInventoryBase);
    PlayUi(inventoryUp ? soundInventory : soundClick);
}

}  // namespace rv

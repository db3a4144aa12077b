/*
 * Unlocks the tablet and shows its HUD parts, then leaves sound, hands sequence, recording and the
 * result to Item::UseItem.
 */
#include "items/ItemTablet.h"

#include "hud/UiController.h"
#include "persistence/SaveState.h"

namespace rv {

bool ItemTablet::UseItem() {
    if (SaveState::main) SaveState::main->UnlockTablet();
    if (UiController* ui = UiController::ui.get()) {
        if (ui->uiButtonSecurityTabletButton) ui->uiButtonSecurityTabletButton->SetActive(true);
        if (ui->uiTutorialCamera) ui->uiTutorialCamera->SetActive(true);
    }
    return Item::UseItem();
}

}  // namespace rv

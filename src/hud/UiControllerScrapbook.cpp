// The scrapbook screen's opening and closing. It opens over the inventory (its button) or
// straight from a journal page, and always closes back onto the inventory screen.
#include "hud/UiController.h"
#include "journal/UiScrapbook.h"
#include "player/PlayerControls.h"

namespace rv {

void UiController::ActivateScrapbook() {
    SetShown(scrapbookObject, true);  // the book reloads its pages and opens at the newest spread
    if (uiScrapbook) uiScrapbook->UpdateInfo();
    SetShown(uiScrapbookPanel, true);
    SetShown(uiInventoryPanel, false);
    PlayUi(soundReadScrapbook);
}

void UiController::DeactivateScrapbook() {
    SetShown(scrapbookObject, false);
    SetShown(uiScrapbookPanel, false);
    SetShown(uiInventoryPanel, true);
    RedrawInventory();
    FreePlayerControls();
    if (uiScrapbook) uiScrapbook->HideAll();
    PlayUi(soundClick);
    if (inventoryUp)
        SetShown(uiInventoryPanel, true);
    else
        ToggleInventory(false);
    SetShown(uiControls, true);
}

}  // namespace rv

/*
 * Counts a found page and destroys it. Item::UseItem is not called, so canBeUsed and busy hands
 * cannot hold a page back, and nothing is recorded.
 */
#include "items/ItemPage.h"

#include "hud/UiController.h"
#include "platform/object/World.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

bool ItemPage::UseItem() {
    if (UiController::ui) UiController::ui->DisplayGenericPrompt(kPageFoundText, kPageFoundSeconds);
    if (PlayerController::main && PlayerController::main->playerVitalsComponent)
        PlayerController::main->playerVitalsComponent->CollectPage();
    PlayOnUiChannel(useSound);
    world().Destroy(object());
    return true;
}

}  // namespace rv

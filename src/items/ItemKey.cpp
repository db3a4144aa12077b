/*
 * Clears the tutorial line if asked, then leaves the pickup and its result to Item, full inventory
 * included.
 */
#include "items/ItemKey.h"

#include "hud/UiController.h"

namespace rv {

bool ItemKey::PickupItem() {
    if (tutorialClearPrompt && UiController::ui) UiController::ui->ClearTutorialPrompt();
    return Item::PickupItem();
}

void ItemKey::DescribeFields(pf::FieldTable<ItemKey>& t) {
    t.Inherit<Item>();
    t.Field("tutorialClearPrompt", &ItemKey::tutorialClearPrompt);
}

}  // namespace rv

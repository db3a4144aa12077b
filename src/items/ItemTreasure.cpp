#include "items/ItemTreasure.h"

#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

// A treasure left behind by a full inventory grants nothing, so it cannot be cashed in twice.
bool ItemTreasure::PickupItem() {
    if (!Item::PickupItem()) return false;
    if (PlayerController::main && PlayerController::main->playerVitalsComponent)
        PlayerController::main->playerVitalsComponent->GrantFortune(value);
    return true;
}

void ItemTreasure::DescribeFields(pf::FieldTable<ItemTreasure>& t) {
    t.Inherit<Item>();
    t.Field("value", &ItemTreasure::value);
}

}  // namespace rv

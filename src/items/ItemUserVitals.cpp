/*
 * Adds increaseSanity to the player's vitals when Item::UseItem runs the effect named in
 * activateOnUse; without a player or vitals it does nothing.
 */
#include "items/ItemUserVitals.h"

#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

void ItemUserVitals::UseItem() {
    if (PlayerController::main && PlayerController::main->playerVitalsComponent)
        PlayerController::main->playerVitalsComponent->GrantSanity(increaseSanity);
}

void ItemUserVitals::DescribeFields(pf::FieldTable<ItemUserVitals>& t) {
    t.Inherit<ItemUser>();
    t.Field("increaseSanity", &ItemUserVitals::increaseSanity);
}

}  // namespace rv

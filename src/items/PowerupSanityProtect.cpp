/*
 * Sets the player's protection flag for as long as the countdown runs, and clears it at the end.
 */
#include "items/PowerupSanityProtect.h"

#include "player/PlayerController.h"

namespace rv {

void PowerupSanityProtect::StartUsage() {
    if (PlayerController::main) PlayerController::main->powerupProtectedBySanityProtect = true;
}

void PowerupSanityProtect::EndUsage() {
    if (PlayerController::main) PlayerController::main->powerupProtectedBySanityProtect = false;
}

}  // namespace rv

/*
 * Raises a flag on the player when the countdown starts and lowers it when the countdown ends.
 */
#include "items/PowerupAdrenaline.h"

#include "player/PlayerController.h"

namespace rv {

void PowerupAdrenaline::StartUsage() {
    if (PlayerController::main) PlayerController::main->powerupAdrenalineActive = true;
}

void PowerupAdrenaline::EndUsage() {
    if (PlayerController::main) PlayerController::main->powerupAdrenalineActive = false;
}

}  // namespace rv

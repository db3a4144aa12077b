/*
 * Forwards a lock or a release from the current player hub to its movement and look parts, each
 * checked on its own, so a hub that lacks one part still switches the other.
 */
#include "player/PlayerControls.h"

#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {

void LockPlayerControls() {
    PlayerController* hub = PlayerController::main.get();
    if (!hub) return;
    if (hub->playerMoveComponent) hub->playerMoveComponent->LockPlayer();
    if (hub->playerLookComponent) hub->playerLookComponent->LockPlayer();
}

void FreePlayerControls() {
    PlayerController* hub = PlayerController::main.get();
    if (!hub) return;
    if (hub->playerMoveComponent) hub->playerMoveComponent->FreePlayer();
    if (hub->playerLookComponent) hub->playerLookComponent->FreePlayer();
}

}  // namespace rv

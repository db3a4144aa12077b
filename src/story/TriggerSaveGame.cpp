/*
 * Asks the live save state to save when the volume fires.
 */
#include "story/TriggerSaveGame.h"

#include "persistence/SaveState.h"

namespace rv {

void TriggerSaveGame::TriggerActivate() {
    if (SaveState::main) SaveState::main->SaveGame();
}

}  // namespace rv

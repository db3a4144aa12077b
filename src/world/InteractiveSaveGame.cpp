#include "world/InteractiveSaveGame.h"

#include "hud/UiController.h"
#include "persistence/SaveState.h"
#include "platform/object/SceneManager.h"
#include "player/PlayerController.h"

namespace rv {

void InteractiveSaveGame::Interact() {
    if (PlayerController::main && PlayerController::main->RefusesSaving()) {
        // No sound and the latch stays clear.
        if (UiController::ui) UiController::ui->DisplayGenericPrompt(kCannotSaveText, kCannotSaveSeconds);
        return;
    }
    Interactive::Interact();
    if (SaveState::main) {
        SaveState::main->coreGameData.currentLevel = pf::SceneManager::ActiveIndex();
        SaveState::main->SaveGame();
    }
    if (UiController::ui) UiController::ui->DisplayGenericPrompt(kGameSavedText, kGameSavedSeconds);
    StartSequence(Reactivate());
}

pf::Sequence InteractiveSaveGame::Reactivate() {
    co_await pf::WaitSeconds{kReadyAgainSeconds};
    SetInteractiveReady();
}

}  // namespace rv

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
    bool saved = false;
    if (SaveState::main) {
        SaveState::main->coreGameData.currentLevel = pf::SceneManager::ActiveIndex();
        saved = SaveState::main->SaveGame();
    }
    // A save that could not be written (a full disk, a read-only folder) keeps the old file and
    // must not claim otherwise; the recorder can be tried again once it is ready.
    if (UiController::ui) {
        if (saved)
            UiController::ui->DisplayGenericPrompt(kGameSavedText, kGameSavedSeconds);
        else
            UiController::ui->DisplayGenericPrompt(kCannotSaveText, kCannotSaveSeconds);
    }
    StartSequence(Reactivate());
}

pf::Sequence InteractiveSaveGame::Reactivate() {
    co_await pf::WaitSeconds{kReadyAgainSeconds};
    SetInteractiveReady();
}

}  // namespace rv

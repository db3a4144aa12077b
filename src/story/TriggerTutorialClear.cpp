/*
 * Forwards the activation to the HUD and does nothing without one.
 */
#include "story/TriggerTutorialClear.h"

#include "hud/UiController.h"

namespace rv {

void TriggerTutorialClear::TriggerActivate() {
    if (UiController::ui) UiController::ui->ClearTutorialPrompt();
}

}  // namespace rv

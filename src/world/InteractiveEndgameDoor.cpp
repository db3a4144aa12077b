/*
 * Ends the story from a tap: reads the player hub, picks an achievement by the fortune carried,
 * then starts the change to the ending level. A missing hub counts as not ready.
 */
#include "world/InteractiveEndgameDoor.h"

#include "menus/GooglePlayController.h"
#include "persistence/GPGSIds.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"
#include "world/QuestProp.h"

namespace rv {

void InteractiveEndgameDoor::Interact() {
    Interactive::Interact();
    PlayerController* hub = PlayerController::main.get();
    if (!hub || !hub->isEndgame) {
        QuestProp::Prompt(kNotReadyText, kNotReadySeconds);
        SetInteractiveReady();
        return;
    }
    // Without vitals the fortune counts as 0, which gives job_not_done; a fortune of 1 already
    // gives job_done.
    const int fortune = hub->playerVitalsComponent ? hub->playerVitalsComponent->currentFortune : 0;
    if (GooglePlayController::main)
        GooglePlayController::main->UnlockAchivement(fortune <= 0 ? GPGSIds::achievement_job_not_done
                                                                  : GPGSIds::achievement_job_done);
    // The door stays in use while the ending loads.
    hub->LoadLevel(kEndingScene, kEndingSpawn, kEndingTransition);
    // A level change that did not start frees the door for another tap.
    if (!hub->IsChangingLevel()) SetInteractiveReady();
}

}  // namespace rv

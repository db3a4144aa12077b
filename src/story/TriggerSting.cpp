/*
 * Plays the sound at once on activation and leaves the timed part to a coroutine, so
 * `TriggerActivate` does not block for `holdTime`.
 */
#include "story/TriggerSting.h"

#include "player/PlayerController.h"

namespace rv {

void TriggerSting::TriggerActivate() {
    if (audioSource && scareSound) audioSource->PlayOneShot(scareSound);
    StartSequence(ScareTrigger());
}

pf::Sequence TriggerSting::ScareTrigger() {
    if (PlayerController::main) PlayerController::main->useDreamFx = true;
    if (scareObject) scareObject->SetActive(true);
    co_await pf::WaitSeconds{holdTime};
    // Both references are tested again, because the scare object or the player may have gone
    // during the wait.
    if (scareObject) scareObject->SetActive(false);
    if (PlayerController::main) PlayerController::main->useDreamFx = false;
}

void TriggerSting::DescribeFields(pf::FieldTable<TriggerSting>& t) {
    t.Inherit<Trigger>();
    t.Field("scareObject", &TriggerSting::scareObject);
    t.Field("scareSound", &TriggerSting::scareSound);
    t.Field("audioSource", &TriggerSting::audioSource);
    t.Field("holdTime", &TriggerSting::holdTime);
}

}  // namespace rv

/*
 * Plays the activation sound, starts the radio conversation and switches on the listed objects in
 * one call, skipping whichever of them is not set.
 */
#include "story/TriggerTurnOnHousePower.h"

#include "hud/UiController.h"
#include "story/UiRadio.h"

namespace rv {

void TriggerTurnOnHousePower::TriggerActivate() {
    if (audioSource && soundActivate) audioSource->PlayOneShot(soundActivate);
    // The null callback means that no volume is told when this conversation ends.
    if (UiController::ui && UiController::ui->uiRadio) UiController::ui->uiRadio->Talk(kPowerOnTalk, nullptr);
    for (auto& o : lightUpHouse)
        if (o) o->SetActive(true);
}

void TriggerTurnOnHousePower::DescribeFields(pf::FieldTable<TriggerTurnOnHousePower>& t) {
    t.Inherit<Trigger>();
    t.Field("audioSource", &TriggerTurnOnHousePower::audioSource);
    t.Field("soundActivate", &TriggerTurnOnHousePower::soundActivate);
    t.Field("lightUpHouse", &TriggerTurnOnHousePower::lightUpHouse);
}

}  // namespace rv

/*
 * Fits the valve and drains the water. Interact uses the valve up, records the state and starts
 * TurnValve, which animates the drain and then times the wake-up, tutorial and save. SetState
 * reaches the lasting result directly, without sounds, waits, tutorial or save.
 */
#include "world/InteractiveQuestValve.h"

#include "hud/UiController.h"
#include "items/Inventory.h"
#include "monster/AiController.h"
#include "persistence/SaveState.h"
#include "platform/time/Time.h"
#include "world/QuestProp.h"

namespace rv {

// Despite its name this is no plain query: a true result means the valve has left the inventory,
// so call it once per fitting.
bool InteractiveQuestValve::HasValve() { return Inventory::main && Inventory::main->FindAndExpend(kValve); }

void InteractiveQuestValve::Interact() {
    Interactive::Interact();
    if (!HasValve()) {
        SetInteractiveReady();
        return;
    }
    StartSequence(TurnValve());
    UpdateAndSaveState(kStateTurned);
}

pf::Sequence InteractiveQuestValve::TurnValve() {
    QuestProp::Show(valveObject, true);
    QuestProp::DestroyAll(blockers);
    if (audioSource && valveTurnSound) audioSource->PlayOneShot(valveTurnSound);
    if (audioSource && drainSound) audioSource->PlayOneShot(drainSound);
    // t falls from 1 to 0 over kDrainSeconds while the valve turns about 150 degrees in all.
    for (float t = 1.0f; t > 0.0f;) {
        if (valveObject) valveObject->transform().Rotate(pf::Vec3(0.0f, 0.0f, kTurnDegreesPerSecond * pf::Time::deltaTime()));
        // 1 - t is the drained share: at t = 0.25 the surface stands at y = -4.29 - 3.71 * 0.75,
        // about -7.07.
        if (waterDisplay) waterDisplay->transform().SetLocalPosition(waterFull + (waterDrained - waterFull) * (1.0f - t));
        t -= pf::Time::deltaTime() / kDrainSeconds;
        co_await pf::NextFrame{};
    }
    // Counted from the start of the sequence, the Ruveva wakes at about 2.5 s, and the tutorial
    // and save follow at about 4.5 s.
    co_await pf::WaitSeconds{kWakeDelay};
    if (AiController::ai) AiController::ai->ActivateRuveva();
    co_await pf::WaitSeconds{kTutorialDelay};
    if (UiController::ui) QuestProp::Show(UiController::ui->uiTutorialCamera, true);
    if (SaveState::main) SaveState::main->SaveGame();
    co_await pf::WaitSeconds{kSettleSeconds};
}

void InteractiveQuestValve::SetState(std::int32_t state) {
    if (state != kStateTurned) return;
    interactiveState = state;
    interactiveInUse = true;
    QuestProp::DestroyAll(blockers);
    // The water is hidden outright here rather than moved down to waterDrained.
    QuestProp::Show(waterDisplay, false);
    if (AiController::ai) AiController::ai->ActivateRuveva();
    QuestProp::Show(valveObject, true);
}

void InteractiveQuestValve::DescribeFields(pf::FieldTable<InteractiveQuestValve>& t) {
    t.Inherit<Interactive>();
    t.Field("valveObject", &InteractiveQuestValve::valveObject);
    t.Field("valveTurnSound", &InteractiveQuestValve::valveTurnSound);
    t.Field("drainSound", &InteractiveQuestValve::drainSound);
    t.Field("waterDisplay", &InteractiveQuestValve::waterDisplay);
    t.Field("blockers", &InteractiveQuestValve::blockers);
    t.Field("waterFull", &InteractiveQuestValve::waterFull);
    t.Field("waterDrained", &InteractiveQuestValve::waterDrained);
}

}  // namespace rv

/*
 * Runs the vault door as one sequence: open, count down, close, then check for a player left
 * inside. TriggerActivate just starts it, and phase_ tells others how far it has come. Lock sets a
 * flag that the countdown polls, so it shortens the count but interrupts neither door movement.
 * LevelController supplies whether the player is inside.
 */
#include "story/TriggerOpenVault.h"

#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "levels/LevelController.h"
#include "monster/AiController.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "story/UiRadio.h"

namespace rv {

// Returns as soon as the sequence is started, so the volume's use is recorded long before the door
// has closed.
void TriggerOpenVault::TriggerActivate() { StartSequence(DoorSequenceFull()); }

void TriggerOpenVault::SetAllActive(const std::vector<pf::Ref<pf::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

void TriggerOpenVault::MoveDoor(float t, const pf::Vec3& from, const pf::Vec3& to, float degreesPerSecond) {
    if (!mainDoor) return;
    pf::Transform& door = mainDoor->transform();
    // The curve shapes the slide alone; the turn below runs at a steady rate.
    const float eased = movementCurve.Evaluate(t);
    door.SetLocalPosition(from + (to - from) * eased);
    // Added to the current rotation each frame, so opening turns the door by about 50 * 2.5 = 125
    // degrees.
    door.Rotate(pf::Vec3(0.0f, degreesPerSecond * pf::Time::deltaTime(), 0.0f));
}

pf::Sequence TriggerOpenVault::DoorSequenceFull() {
    if (PlayerController::main) PlayerController::main->isEndgame = true;
    SetAllActive(activateOnStart, true);
    if (movementSound) movementSound->Play();
    Say(openTalk, false);

    // The door is not snapped open at the end: the curve's last frames leave it where it is.
    phase_ = Phase::Opening;
    for (float t = 0.0f; t < 1.0f;) {
        MoveDoor(t, pf::Vec3(0.0f), targetPos, kTurnDegreesPerSecond);
        // Progress is a share of the whole time, whatever the frame rate: a 0.05 s frame adds
        // 0.02.
        t += pf::Time::deltaTime() / kOpenSeconds;
        co_await pf::NextFrame{};
    }

    phase_ = Phase::Counting;
    // 89 shows at once and 0 stays for its second; a lock is noticed when a second ends.
    for (int timer = kCountdownSeconds; !lockCalled;) {
        --timer;
        if (UiController::ui && UiController::ui->uiVitals) UiController::ui->uiVitals->UpdateVaultTimer(timer);
        // Tested after the decrement: with 30, the warning comes after 59 one-second waits. The
        // count stops at 0, so -1 never matches.
        if (timer == warningSecondsLeft && PlayerInVault()) Say(warningTalk, true);
        co_await pf::WaitSeconds{1.0f};
        if (timer <= 0) break;
    }

    if (UiController::ui && UiController::ui->uiVitals) UiController::ui->uiVitals->HideVaultTimer();
    // Just a countdown that ran out swaps the objects; after a lock the starting set stays on.
    if (!lockCalled) {
        SetAllActive(activateOnStart, false);
        SetAllActive(activateOnExit, true);
    }
    if (movementSound) movementSound->Play();
    phase_ = Phase::Closing;
    for (float t = 0.0f; t < 1.0f;) {
        MoveDoor(t, targetPos, pf::Vec3(0.0f), -kTurnDegreesPerSecond);
        t += pf::Time::deltaTime() / kCloseSeconds;
        co_await pf::NextFrame{};
    }
    phase_ = Phase::Done;
    // Checked once the door has finished closing, so a player who slips out during the 4 s is not
    // hunted.
    TrapPlayerInside();
}

void TriggerOpenVault::Say(int talk, bool cutIn) {
    UiRadio* radio = UiController::ui ? UiController::ui->uiRadio.get() : nullptr;
    // A negative index means no talk. Without cutIn, a running conversation makes this line drop
    // out rather than wait.
    if (talk < 0 || !radio || (!cutIn && radio->runningConversations() > 0)) return;
    // No volume is passed, so no TriggerRadioTalk is named to be told when this talk ends.
    radio->Talk(talk, nullptr);
}

bool TriggerOpenVault::PlayerInVault() { return LevelController::main && LevelController::main->playerInVault; }

void TriggerOpenVault::TrapPlayerInside() {
    // Needs both a player inside and the monster's controller; otherwise the sequence ends
    // quietly.
    if (!PlayerInVault() || !AiController::ai) return;
    AiController::ai->SetRuvevaAwareOfPlayer();
    if (AiController::ai->ruveva) AiController::ai->ruveva->overrideSpeed = kTrappedHuntSpeed;
}

void TriggerOpenVault::DescribeActions(pf::ActionTable<TriggerOpenVault>& t) {
    t.Action("Lock", &TriggerOpenVault::Lock);
    // Spends the volume against later entries; a door sequence already running goes on.
    t.Action("DisableTrigger", &TriggerOpenVault::DisableTrigger);
}

void TriggerOpenVault::DescribeFields(pf::FieldTable<TriggerOpenVault>& t) {
    t.Inherit<Trigger>();
    t.Field("activateOnStart", &TriggerOpenVault::activateOnStart);
    t.Field("mainDoor", &TriggerOpenVault::mainDoor);
    t.Field("targetPos", &TriggerOpenVault::targetPos);
    t.Field("movementCurve", &TriggerOpenVault::movementCurve);
    t.Field("activateOnExit", &TriggerOpenVault::activateOnExit);
    t.Field("movementSound", &TriggerOpenVault::movementSound);
    t.Field("lockCalled", &TriggerOpenVault::lockCalled);
    t.Field("openTalk", &TriggerOpenVault::openTalk);
    t.Field("warningTalk", &TriggerOpenVault::warningTalk);
    t.Field("warningSecondsLeft", &TriggerOpenVault::warningSecondsLeft);
}

}  // namespace rv

#include "items/Powerup.h"

#include "core/Tags.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "player/PlayerController.h"

namespace rv {
namespace {

UiVitals* Vitals() { return UiController::ui ? UiController::ui->uiVitals.get() : nullptr; }

// The countdown stands still while a hands sequence, a transition or a cutscene moves the
// camera, but runs on while the player hides.
bool CountdownHeld() {
    const PlayerController* player = PlayerController::main.get();
    return player && player->cameraIsAnimating && !player->currentCloset;
}

}  // namespace

void Powerup::ActivatePowerup() {
    if (AlreadyHasPowerup()) {
        world().Destroy(object());
        return;
    }
    if (UiVitals* vitals = Vitals()) vitals->ActivateItemUsage(type, startTime);
    StartSequence(CountdownTimer());
    StartUsage();
}

void Powerup::CancelUsage() { cancelPowerup = true; }

bool Powerup::AlreadyHasPowerup() {
    for (pf::SceneObject* other : world().FindAllWithTag(Tags::kPowerup)) {
        if (other == &object()) continue;
        for (Powerup* running : other->GetComponents<Powerup>())
            if (running->type == type) {
                running->currentTime += startTime;
                return true;
            }
    }
    return false;
}

pf::Sequence Powerup::CountdownTimer() {
    currentTime = startTime;
    while (currentTime >= 0 && !cancelPowerup) {
        co_await pf::WaitSeconds{1.0f};
        while (CountdownHeld()) co_await pf::NextFrame{};
        currentTime -= 1;
        if (UiVitals* vitals = Vitals()) vitals->UpdateItemTime(type, currentTime);
        TickUsage();
    }
    if (UiVitals* vitals = Vitals()) vitals->UpdateItemTime(type, -1);
    EndUsage();
    world().Destroy(object());
}

void Powerup::DescribeFields(pf::FieldTable<Powerup>& t) {
    // "type" names the component in scene data, so the kind is authored as "powerupType"; each
    // kind's own class sets it.
    t.Field("powerupType", &Powerup::type);
    t.Field("startTime", &Powerup::startTime);
}

}  // namespace rv

/*
 * Runs one timed use of an item, with the object's active state as the record that it is running.
 * StartUsage switches the object on, takes control from the player and resets the clock;
 * OnFrameTick then steers the camera while OnPhysicsTick advances the clock, calls ActivateItem
 * once and finally Cancel. Cancel undoes what StartUsage did, so a lock or hidden element added to
 * one needs its counterpart in the other.
 */
#include "items/HudUseItem.h"

#include "audio/AudioController.h"
#include "hud/UiController.h"
#include "items/Powerup.h"
#include "platform/data/SceneLoader.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {

void HudUseItem::StartUsage() {
    object().SetActive(true);
    // The same object serves every use, so this flag and `currentTime` must be reset, or a second
    // use would spawn nothing and end at once.
    activated = false;
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(playSound, Channel::Ui);
    if (PlayerController* player = PlayerController::main.get()) {
        if (player->playerMoveComponent) player->playerMoveComponent->LockPlayer();
        if (player->playerLookComponent) player->playerLookComponent->LockPlayer();
        player->cameraIsAnimating = true;
    }
    if (UiController::ui) UiController::ui->HideGameplayElements(true);
    currentTime = 0.0f;
}

void HudUseItem::OnFrameTick() {
    PlayerController* player = PlayerController::main.get();
    if (!player || !player->cameraTransform || !camAttach) return;
    pf::Transform& camera = player->cameraTransform->transform();
    // The factor grows with the frame time: at 1/60 s it is 0.75, so the camera covers three
    // quarters of the remaining angle in that frame.
    camera.SetLocalEulerAngles(pf::Mathf::LerpAngles(camera.localEulerAngles(),
                                                     camAttach->transform().localEulerAngles(),
                                                     pf::Time::deltaTime() * kCameraFollowRate));
}

void HudUseItem::OnPhysicsTick() {
    currentTime += pf::Time::fixedDeltaTime();
    // The end is tested before the activation, so an `activationTime` equal to or above
    // `usageTime` never spawns anything. With the defaults, the powerup comes on the first tick
    // past 1.5 s and the hands go on the first past 3 s.
    if (currentTime > usageTime) {
        Cancel();
        return;  // nothing activates once the hands are put away
    }
    if (!activated && currentTime > activationTime) {
        activated = true;
        ActivateItem();
    }
}

void HudUseItem::ActivateItem() {
    if (!spawnPowerup) return;
    pf::Ref<pf::SceneObject> made = pf::Instantiate(*spawnPowerup, pf::kVec3Zero);
    if (!made) return;
    if (Powerup* powerup = made->GetComponent<Powerup>()) powerup->ActivatePowerup();
    // The reference is tested again because ActivatePowerup has run in between and the object may
    // be gone.
    if (made && PlayerController::main) made->SetParent(&PlayerController::main->object());
}

void HudUseItem::Cancel() {
    // Without this test, cancelling idle hands would free a player whom something else has locked.
    // It also makes a second Cancel harmless.
    if (!IsRunning()) return;
    if (PlayerController* player = PlayerController::main.get()) {
        player->cameraIsAnimating = false;
        if (player->playerMoveComponent) player->playerMoveComponent->FreePlayer();
        if (player->playerLookComponent) player->playerLookComponent->FreePlayer();
    }
    if (UiController* ui = UiController::ui.get()) {
        ui->RevealGameplayElements(flashSanityDisplayOnEnd);
        // The use began from the inventory, which hid the joystick; walking needs it back.
        const bool inCloset = PlayerController::main && PlayerController::main->currentCloset;
        if (ui->uiJoystickLeft && !ui->ElementInUse() && !inCloset) ui->uiJoystickLeft->SetActive(true);
    }
    object().SetActive(false);
}

void HudUseItem::DescribeFields(pf::FieldTable<HudUseItem>& t) {
    t.Field("camAttach", &HudUseItem::camAttach);
    t.Field("playSound", &HudUseItem::playSound);
    t.Field("usageTime", &HudUseItem::usageTime);
    t.Field("activationTime", &HudUseItem::activationTime);
    t.Field("flashSanityDisplayOnEnd", &HudUseItem::flashSanityDisplayOnEnd);
    t.Field("spawnPowerup", &HudUseItem::spawnPowerup);
}

}  // namespace rv

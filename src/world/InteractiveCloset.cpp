/*
 * Takes the player into the closet, holds the camera there and lets them out again, or bursts open
 * on a grab. Interact latches the object, and Enter locks the controls, turns the colliders off
 * and starts WaitToEnableButton; Leave starts LeaveAnimated, which undoes those steps and frees
 * the latch. While isInUse is set, OnLateTick pulls the player's camera to the closet's camera
 * point. beingGrabbedByRuveva cuts across all this: it stops the moves, the camera follow and the
 * hand-back, and OnPhysicsTick answers it with BurstOpen.
 */
#include "world/InteractiveCloset.h"

#include <algorithm>

#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {

namespace {
bool PlayerSeized() { return PlayerController::main && PlayerController::main->beingGrabbedByRuveva; }

float PlayerShock() {
    if (!AiController::ai || !AiController::ai->ruveva) return 0.0f;
    return AiController::ai->ruveva->playerShockFromRuveva;
}
}  // namespace

void InteractiveCloset::Interact() {
    Interactive::Interact();
    Enter();
}

void InteractiveCloset::Enter() {
    if (audioSource && soundOpen) audioSource->PlayOneShot(soundOpen);
    PlayerController* hub = PlayerController::main.get();
    if (hub) hub->currentCloset = pf::Ref<InteractiveCloset>(this);
    isInUse = true;
    CrossFade(kEnterClip, kClipFadeSeconds);
    SetHands(true);
    if (hub) {
        if (hub->playerMoveComponent) hub->playerMoveComponent->LockPlayer();
        if (hub->playerLookComponent) {
            hub->playerLookComponent->LockPlayer();
            // The look the player will have on stepping out again.
            if (playerPosExit) hub->playerLookComponent->SetRotation(playerPosExit->transform().eulerAngles());
        }
    }
    if (UiController::ui) UiController::ui->HideGameplayElements(true);
    if (hub) hub->cameraIsAnimating = true;
    SetPlayerCollidersEnabled(false);
    StartSequence(WaitToEnableButton());
}

void InteractiveCloset::SetHands(bool setTo) {
    for (auto& hand : handObjects)
        if (hand) hand->SetActive(setTo);
}

void InteractiveCloset::Leave() {
    if (audioSource && soundClose) audioSource->PlayOneShot(soundClose);
    CrossFade(kLeaveClip, kClipFadeSeconds);
    if (UiController::ui) UiController::ui->ToggleClosetLeaveButton();
    StartSequence(LeaveAnimated());
}

void InteractiveCloset::CrossFade(const char* clip, float seconds) {
    if (anim) anim->CrossFade(clip, seconds);
}

void InteractiveCloset::SetPlayerCollidersEnabled(bool enabled) {
    if (!PlayerController::main) return;
    // The character motor and any capsule on the player object: nothing bumps the closet walls.
    for (pf::Collider* collider : PlayerController::main->object().GetComponents<pf::Collider>())
        collider->SetEnabled(enabled);
}

pf::Sequence InteractiveCloset::WaitToEnableButton() {
    co_await pf::WaitSeconds{kMoveInDelaySeconds};
    // Started, not awaited: the 0.4 s move runs inside the 1.5 s wait below, so it ends about 1.4
    // s after the tap and the button comes at 2.5 s.
    if (playerPosEnter) StartSequence(InterpPlayerPos(playerPosEnter->transform().position()));
    co_await pf::WaitSeconds{kButtonDelaySeconds};
    // This toggle shows the button and the one in Leave hides it, so the two must stay paired. A
    // seized player gets no button.
    if (!PlayerSeized() && UiController::ui) UiController::ui->ToggleClosetLeaveButton();
}

pf::Sequence InteractiveCloset::InterpPlayerPos(pf::Vec3 targ) {
    if (!PlayerController::main) co_return;
    // Held as a Ref and tested on each pass, because the player may be gone by the time the
    // sequence resumes.
    pf::Ref<PlayerController> hub = PlayerController::main;
    const pf::Vec3 start = hub->transform().position();
    float t = 0.0f;
    while (hub && !PlayerSeized() && t < 1.0f) {
        hub->transform().SetPosition(start + (targ - start) * t);
        co_await pf::NextFrame{};
        t += pf::Time::deltaTime() / kMoveSeconds;
    }
}

pf::Sequence InteractiveCloset::LeaveAnimated() {
    if (playerPosExit) StartSequence(InterpPlayerPos(playerPosExit->transform().position()));
    // The wait outlasts the 0.4 s move, so the way out is over before controls and colliders come
    // back.
    co_await pf::WaitSeconds{kLeaveSeconds};
    // From here OnLateTick no longer pulls the camera to the closet; otherwise it would undo the
    // camera reset below.
    isInUse = false;
    SetHands(false);
    PlayerController* hub = PlayerController::main.get();
    // Seized on the way out: the grab owns the camera and the controls until the restart, so
    // nothing is handed back and the HUD stays hidden.
    if (!hub || hub->beingGrabbedByRuveva) co_return;
    if (hub->playerMoveComponent) hub->playerMoveComponent->FreePlayer();
    if (hub->playerLookComponent) hub->playerLookComponent->FreePlayer();
    if (UiController::ui) UiController::ui->RevealGameplayElements(false);
    hub->cameraIsAnimating = false;
    SetPlayerCollidersEnabled(true);
    if (anim) {
        anim->Stop();
        if (startingClip) {
            anim->clip = startingClip;
            anim->Play();
        }
    }
    // Not reached after a grab, so a closet whose player was seized on the way out stays latched.
    SetInteractiveReady();
    if (hub->cameraTransform) {
        // The follow moved the camera in world space; zeroing its local pose lines it up with its
        // parent again.
        hub->cameraTransform->transform().SetLocalPosition(pf::kVec3Zero);
        hub->cameraTransform->transform().SetLocalRotation(pf::kQuatIdentity);
    }
}

void InteractiveCloset::OnPhysicsTick() {
    // This override replaces the base tick, so the range check has to be called here.
    CheckInteractiveRange();
    if (breakOpen) return;
    // The order matters: PlayerSeized is true only when PlayerController::main is set, so the
    // right side can read through it.
    if (PlayerSeized() && PlayerController::main->currentCloset == this) BurstOpen();
}

void InteractiveCloset::BurstOpen() {
    // Without this flag each physics tick of the grab would start the clip, effect and sound
    // again.
    breakOpen = true;
    CrossFade(kBreakClip, kBreakFadeSeconds);
    if (smashFx) smashFx->Play();
    if (audioSource && smashClip) audioSource->PlayOneShot(smashClip);
    if (breathingSource) breathingSource->Stop();
}

void InteractiveCloset::OnLateTick() {
    // A shock of 0.4 gives volume 0.4 and 1.7 gives 1; with nobody inside the volume is 0.
    if (breathingSource) breathingSource->volume = isInUse ? std::clamp(PlayerShock(), 0.0f, 1.0f) : 0.0f;
    if (!isInUse || PlayerSeized()) return;
    FollowClosetCamera();
}

void InteractiveCloset::FollowClosetCamera() {
    PlayerController* hub = PlayerController::main.get();
    if (!hub || !hub->cameraTransform || !cameraTransform) return;
    pf::Transform& camera = hub->cameraTransform->transform();
    const pf::Transform& target = cameraTransform->transform();
    // At 0.02 s a frame the rate is 0.3, so the camera covers 30% of the remaining gap each frame
    // and slows as it nears the point.
    const float rate = kCameraFollowRate * pf::Time::deltaTime();
    camera.SetPosition(pf::Mathf::Lerp(camera.position(), target.position(), rate));
    camera.SetRotation(pf::Rotation::Euler(pf::Mathf::LerpAngles(camera.eulerAngles(), target.eulerAngles(), rate)));
}

void InteractiveCloset::DescribeFields(pf::FieldTable<InteractiveCloset>& t) {
    t.Inherit<Interactive>();
    t.Field("handObjects", &InteractiveCloset::handObjects);
    t.Field("anim", &InteractiveCloset::anim);
    t.Field("playerPosEnter", &InteractiveCloset::playerPosEnter);
    t.Field("playerPosExit", &InteractiveCloset::playerPosExit);
    t.Field("ruvevaPos", &InteractiveCloset::ruvevaPos);
    t.Field("soundOpen", &InteractiveCloset::soundOpen);
    t.Field("soundClose", &InteractiveCloset::soundClose);
    t.Field("smashClip", &InteractiveCloset::smashClip);
    t.Field("smashFx", &InteractiveCloset::smashFx);
    t.Field("cameraTransform", &InteractiveCloset::cameraTransform);
    t.Field("startingClip", &InteractiveCloset::startingClip);
    t.Field("breathingSource", &InteractiveCloset::breathingSource);
}

}  // namespace rv

#include "world/InteractiveCloset.h"

#include "hud/UiController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {

namespace {
bool PlayerSeized() { return PlayerController::main && PlayerController::main->beingGrabbedByRuveva; }
}  // namespace

void InteractiveCloset::SetHands(bool setTo) {
    for (auto& hand : handObjects)
        if (hand) hand->SetActive(setTo);
}

void InteractiveCloset::Leave() {
    if (audioSource && soundClose) audioSource->PlayOneShot(soundClose);
    if (UiController::ui) UiController::ui->ToggleClosetLeaveButton();
    StartSequence(LeaveAnimated());
}

pf::Sequence InteractiveCloset::InterpPlayerPos(pf::Vec3 targ) {
    if (!PlayerController::main) co_return;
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
    co_await pf::WaitSeconds{kLeaveSeconds};
    isInUse = false;
    SetHands(false);
    PlayerController* hub = PlayerController::main.get();
    if (!hub) co_return;
    if (hub->playerMoveComponent) hub->playerMoveComponent->FreePlayer();
    if (hub->playerLookComponent) hub->playerLookComponent->FreePlayer();
    if (UiController::ui) UiController::ui->RevealGameplayElements(false);
    hub->cameraIsAnimating = false;
    if (auto* motor = hub->GetComponent<pf::CharacterMotor>()) motor->SetEnabled(true);
    SetInteractiveReady();
    if (hub->cameraTransform) {
        hub->cameraTransform->transform().SetLocalPosition(pf::kVec3Zero);
        hub->cameraTransform->transform().SetLocalRotation(pf::kQuatIdentity);
    }
}

void InteractiveCloset::DescribeFields(pf::FieldTable<InteractiveCloset>& t) {
    t.Inherit<Interactive>();
    t.Field("handObjects", &InteractiveCloset::handObjects);
    t.Field("playerPosEnter", &InteractiveCloset::playerPosEnter);
    t.Field("playerPosExit", &InteractiveCloset::playerPosExit);
    t.Field("ruvevaPos", &InteractiveCloset::ruvevaPos);
    t.Field("soundOpen", &InteractiveCloset::soundOpen);
    t.Field("soundClose", &InteractiveCloset::soundClose);
    t.Field("smashClip", &InteractiveCloset::smashClip);
    t.Field("cameraTransform", &InteractiveCloset::cameraTransform);
    t.Field("breathingSource", &InteractiveCloset::breathingSource);
}

}  // namespace rv

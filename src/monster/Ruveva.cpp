/*
 * Runs the Ruveva's senses, movement and seizure of the player from one physics tick whose order
 * matters: effigy freeze, seizure, sight in both directions, speed, standing or chasing, interest,
 * destination. The shared value is interestInPlayer: sight fills it, time drains it, and it
 * decides between patrol and pursuit, the speed, and whether a closet protects the player. The
 * patrol's target comes from AiController, which in turn switches the walk animation at its
 * pauses. GrabPlayer ends the deciding and hands over to a timed sequence that leads to the
 * restart.
 */
#include "monster/Ruveva.h"

#include <cmath>

#include "audio/AudioController.h"
#include "core/Tags.h"
#include "hud/UiController.h"
#include "hud/UiTransition.h"
#include "items/HudWeaponController.h"
#include "journal/UiScrapbook.h"
#include "monster/AiController.h"
#include "persistence/GPGSIds.h"
#include "persistence/OnlineGamesService.h"
#include "persistence/SaveState.h"
#include "platform/math/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"
#include "world/InteractiveCloset.h"

namespace rv {

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

PlayerController* Player() { return PlayerController::main.get(); }
AiController* Controller() { return AiController::ai.get(); }
bool SecurityUp() { return UiController::ui && UiController::ui->securityUp; }
bool ReadingLetter() {
    return UiController::ui && UiController::ui->uiScrapbook && UiController::ui->uiScrapbook->readingLetter;
}
bool TrackingForced() { return Controller() && Controller()->forceToTrackPlayer; }

}  // namespace

// The double speeds are entries of their own, not computed from the plain ones, so changing one
// set leaves the other as it is.
void RuvevaSpeeds::DescribeFields(pf::FieldTable<RuvevaSpeeds>& t) {
    t.Field("seesPlayer", &RuvevaSpeeds::seesPlayer);
    t.Field("hunting", &RuvevaSpeeds::hunting);
    t.Field("patrolling", &RuvevaSpeeds::patrolling);
    t.Field("seesPlayerDouble", &RuvevaSpeeds::seesPlayerDouble);
    t.Field("huntingDouble", &RuvevaSpeeds::huntingDouble);
    t.Field("patrollingDouble", &RuvevaSpeeds::patrollingDouble);
}

void Ruveva::OnCreate() {
    agent = pf::Ref<pf::NavAgent>(GetComponent<pf::NavAgent>());
    if (!anim) anim = pf::Ref<pf::Animator>(object().GetComponentInChildren<pf::Animator>(true));
}

void Ruveva::OnFirstTick() {
    // An agent added after this component is found now.
    if (!agent) agent = pf::Ref<pf::NavAgent>(GetComponent<pf::NavAgent>());
    SetWalking(true);
    // The save can raise the flag here but does not lower one that is already up.
    if (SaveState::main && SaveState::main->coreGameData.ruvevaIsDoubleSpeed == 1) doDoubleSpeed = true;
}

void Ruveva::OnPhysicsTick() {
    const float step = pf::Time::deltaTime();
    if (animatorReset_) {
        // The animator forgot its parameters while switched off: it walks unless it stood frozen.
        animatorReset_ = false;
        SetWalking(!isStill);
        SetAnimatorBool("FrozenByEffigy", frozenByEffigy);
    }
    if (anim && agent) anim->SetFloat("Velocity", glm::length(agent->velocity()));
    // FrozenFx and StopFrozenFx take turns from tick to tick while the freeze lasts. The first
    // hides the model in half its draws and the second shows it again, so it is gone on about one
    // tick in four and not on two in a row.
    if (frozenByEffigy) {
        if (frozenFxPlaying)
            StopFrozenFx();
        else
            FrozenFx();
    } else if (frozenFxPlaying) {
        // The freeze may end on a tick that left the model hidden; this makes it visible again.
        StopFrozenFx();
    }
    if (isGrabbingPlayer || frozenByEffigy) return;
    // The seizure is judged on the interest the previous tick left, since UpdateInterest runs
    // further down.
    CheckGrabPlayer();
    // A seizure ends the deciding at once: nothing may set the agent walking again.
    if (isGrabbingPlayer) return;
    isBeenLookedAt = IsBeingObserved();
    UpdateDisturbance();
    TrackTarget();
    // Sight is settled before the speed is chosen, so on the tick of its first sight startFrozen
    // is already down and the sight speed applies.
    canSeePlayer = CastToPlayer();
    if (canSeePlayer) startFrozen = false;
    if (agent) agent->speed = ChosenSpeed();
    if (isStill && !isBeenLookedAt) Chase();
    // Being seen through the tablet does not bring it to a halt, but one already still stays still
    // while any view, the tablet's included, has it in sight.
    if (!isStill && isBeenLookedAt && !SecurityUp()) Still();
    UpdateInterest(step);
    ChooseDestination();
}

void Ruveva::OnEnable() { animatorReset_ = true; }

void Ruveva::OnDisable() {
    // Switched off, it is seen by nobody and sees nobody; the tablet's noise stops with it.
    isBeenLookedAt = false;
    canSeePlayer = false;
    // The tick that would bring the volume back to 0 does not run while it is switched off.
    if (cameraDisturbance) cameraDisturbance->volume = 0.0f;
}

float Ruveva::SpeedTableEntry() const {
    // Sight goes before interest, so the hunting speed is for a player lost from view whose
    // interest has not yet drained.
    if (canSeePlayer) return doDoubleSpeed ? speeds.seesPlayerDouble : speeds.seesPlayer;
    if (interestInPlayer > kHuntingInterest) return doDoubleSpeed ? speeds.huntingDouble : speeds.hunting;
    return doDoubleSpeed ? speeds.patrollingDouble : speeds.patrolling;
}

float Ruveva::ChosenSpeed() const {
    // Reading a letter or waiting for the first sight beats even overrideSpeed.
    if (ReadingLetter() || startFrozen) return 0.0f;
    // An overrideSpeed of 0 means none is set. The multiplier applies to an override as well: 2
    // with a multiplier of 1.5 gives 3.
    float speed = overrideSpeed != 0.0f ? overrideSpeed : SpeedTableEntry();
    if (speedMultiplier != 1.0f && !(agent && agent->isStopped)) speed *= speedMultiplier;
    return speed;
}

void Ruveva::UpdateDisturbance() {
    if (!cameraDisturbance) return;
    // Seen through the tablet the noise flips on and off from tick to tick: a crackle, not a tone.
    if (isBeenLookedAt && SecurityUp() && cameraDisturbance->volume != 1.0f)
        cameraDisturbance->volume = 1.0f;
    else if (cameraDisturbance->volume != 0.0f)
        cameraDisturbance->volume = 0.0f;
}

void Ruveva::UpdateInterest(float step) {
    if (canSeePlayer) {
        interestInPlayer = kInterestOnSight;
        playerShockFromRuveva = kShockOnSight - step;
        return;
    }
    if (playerShockFromRuveva > 0.0f) playerShockFromRuveva -= step;
    // Interest drains by one per second, so its value reads as seconds. The last step may end just
    // below zero (0.01 less 0.02 is -0.01), which the threshold tests take like zero.
    if (interestInPlayer > 0.0f) interestInPlayer -= step;
}

void Ruveva::ChooseDestination() {
    PlayerController* player = Player();
    if (interestInPlayer <= kHuntingInterest) {
        AiController* controller = Controller();
        if (!controller) return;
        // This is sent during a pause too: GetPath goes on naming the reached point until
        // AiController draws another, so the agent keeps to it.
        SetDestination(controller->GetPath());
        controller->CheckReachedPathEnd(transform().position());
        return;
    }
    if (!player) return;
    InteractiveCloset* closet = player->currentCloset.get();
    // A closet shields the player while interest is below kClosetShieldInterest and tracking is
    // not forced; otherwise the Ruveva heads for the player inside.
    if (closet && interestInPlayer < kClosetShieldInterest && !TrackingForced()) {
        // It waits in front of the closet; a closet without that point keeps it where it is.
        if (closet->ruvevaPos) SetDestination(closet->ruvevaPos->transform().position());
        return;
    }
    SetDestination(player->transform().position());
}

void Ruveva::SetDestination(const pf::Vec3& target) {
    if (agent && agent->isActiveAndEnabled()) agent->SetDestination(target);
}

void Ruveva::CheckGrabPlayer() {
    PlayerController* player = Player();
    if (!player) return;
    const float distance = glm::length(transform().position() - player->transform().position());
    // Sanity gone, it was placed before the player; where its mesh kept it farther off (the
    // player against a wall or on a prop), it seizes them all the same.
    const PlayerVitals* vitals = player->playerVitalsComponent.get();
    if (vitals && vitals->currentSanity <= 0.0f && !player->currentCloset) return GrabPlayer();
    if (distance >= kGrabDistance) return;
    // In the open, being near is enough. In a closet it also takes interest above the shield value
    // or forced tracking, so the waiting spot in front of the door does not by itself lead to a
    // seizure.
    if (!player->currentCloset || interestInPlayer > kClosetShieldInterest || TrackingForced()) GrabPlayer();
}

pf::Camera* Ruveva::CurrentCamera() const {
    PlayerController* player = Player();
    return player ? player->GetCurrentCamera() : nullptr;
}

// Without a controller the distance is the same 22 m that AiController starts with.
float Ruveva::SightDistance() const { return Controller() ? Controller()->maxDistanceSee : 22.0f; }

pf::Vec3 Ruveva::EyeHeight() const { return transform().position() + pf::Vec3(0.0f, kEyeHeight, 0.0f); }

// Distance, picture and free line must all hold, with the ray left for last. The picture test uses
// the point at eye height alone: with that point off the screen it counts as unseen, even if its
// legs are in view.
bool Ruveva::IsBeingObserved() const {
    pf::Camera* camera = CurrentCamera();
    if (!camera) return false;
    const pf::Vec3 cameraPosition = camera->transform().position();
    if (glm::length(cameraPosition - transform().position()) > SightDistance()) return false;
    if (!InViewport(camera->WorldToViewportPoint(EyeHeight()))) return false;
    return CastToCamera();
}

bool Ruveva::InViewport(const pf::Vec3& view) {
    // The depth test is needed because a point behind the camera can still project into the 0 to 1
    // range: (0.5, 0.5, -3) is rejected by z alone.
    return view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f && view.z > 0.0f;
}

bool Ruveva::CastToCamera() const {
    pf::Camera* camera = CurrentCamera();
    if (!camera) return false;
    // A security camera is seen at its lens, a small "Player" collider that no other ray meets.
    return RayEndsOnPlayer(camera->transform().position(), pf::kAllLayers);
}

bool Ruveva::CastToPlayer() const {
    PlayerController* player = Player();
    if (!player) return false;
    const pf::Vec3 target = player->transform().position();
    // There is no test of facing, so it also sees a player behind its back.
    if (glm::length(target - transform().position()) > SightDistance()) return false;
    return RayEndsOnPlayer(target, pf::kDefaultQueryLayers);
}

bool Ruveva::RayEndsOnPlayer(const pf::Vec3& target, std::uint32_t layers) const {
    pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    if (!physics) return false;
    const pf::Vec3 eye = EyeHeight();
    const pf::Vec3 direction = target - eye;
    // A zero direction cannot be normalized; the division would give values that are not numbers.
    if (glm::length(direction) <= 0.0f) return false;
    pf::QueryFilter filter;
    filter.ignoreTree = &object();  // its own body never blocks its sight
    filter.layerMask = layers;
    pf::RaycastHit hit;
    // The ray is not cut off at the target: it runs kSightRayLength and its first hit decides. The
    // sight distance is therefore tested before this is reached, and a ray that hits nothing
    // counts as no sight.
    if (!physics->Raycast(eye, glm::normalize(direction), kSightRayLength, hit, filter)) return false;
    return hit.CompareTag(Tags::kPlayer);
}

void Ruveva::TrackTarget() {
    if (!isStill) return;
    pf::Camera* camera = CurrentCamera();
    if (!camera) return;
    const pf::Vec3 toward = camera->transform().position() - transform().position();
    // With the camera straight above or below there is no heading to take, so it keeps the one it
    // has; atan2 would turn it to 0.
    if (toward.x == 0.0f && toward.z == 0.0f) return;
    // Only the heading: it stays upright whoever looks at it from wherever.
    const float heading = std::atan2(toward.x, toward.z) * kRadiansToDegrees;
    // Taking x before z puts 0 degrees along +z and 90 along +x; a camera at (1, 0, 1) from it
    // gives 45.
    transform().SetEulerAngles(pf::Vec3(0.0f, heading, 0.0f));
}

void Ruveva::Still() {
    // With an override speed set, looking at it does not stop it.
    if (overrideSpeed != 0.0f) return;
    isStill = true;
    SetWalking(false);
    if (agent) agent->isStopped = true;
}

void Ruveva::Chase() {
    isStill = false;
    SetWalking(true);
    // isStill, the walk animation and the agent's stop change together here and in Still; changing
    // one alone would let it slide or walk on the spot.
    if (agent) agent->isStopped = false;
}

void Ruveva::FrozenFx() {
    frozenFxPlaying = true;
    // One draw serves both parts, so they vanish and return together.
    const bool hide = pf::Random::Global().Range(0.0f, 100.0f) < 50.0f;
    if (baseRenderer) baseRenderer->SetVisible(!hide);
    if (baseModel) baseModel->SetVisible(!hide);
}

void Ruveva::StopFrozenFx() {
    frozenFxPlaying = false;
    if (baseRenderer) baseRenderer->SetVisible(true);
    if (baseModel) baseModel->SetVisible(true);
}

void Ruveva::StartEffigyFreeze() {
    SetAnimatorBool("FrozenByEffigy", true);
    // While this is up the tick returns before sight, seizure and interest, so interest does not
    // drain and is as high after the freeze as before it.
    frozenByEffigy = true;
    if (agent) agent->isStopped = true;
    isStill = true;
    if (effigyFx) effigyFx->SetActive(true);
    if (audioSource && soundEffigyScream) audioSource->PlayOneShot(soundEffigyScream);
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(soundEffigyScreamDistant, Channel::Ui);
}

void Ruveva::EndEffigyFreeze() {
    SetAnimatorBool("FrozenByEffigy", false);
    frozenByEffigy = false;
    // Still until its next tick finds nobody looking.
    isStill = true;
    if (effigyFx) effigyFx->SetActive(false);
}

void Ruveva::GrabPlayer() {
    PlayerController* player = Player();
    UiController* ui = UiController::ui.get();
    if (ui && ui->uiClosetLeaveButton && ui->uiClosetLeaveButton->activeSelf())
        ui->uiClosetLeaveButton->SetActive(false);
    if (player) {
        if (player->hudWeaponController) player->hudWeaponController->DisableAllHudWeapons();
        player->RemovePowerups();
        player->GetGrabbed();
    }
    if (ui) ui->SetGameplayElementsVisible(false);
    if (agent) agent->isStopped = true;
    if (audioSource) {
        audioSource->Stop();
        if (soundGrabPlayer) audioSource->PlayOneShot(soundGrabPlayer);
        audioSource->loop = false;
    }
    // From now on the tick returns before CheckGrabPlayer, so it cannot start a second seizure and
    // a second sequence.
    isGrabbingPlayer = true;
    if (anim) anim->SetTrigger("GrabPlayer");
    // The sequence runs on the player rig, which lives until the restart replaces it.
    if (player)
        player->StartSequence(GrabSequenceTimed());
    else
        StartSequence(GrabSequenceTimed());
}

// The controllers are looked up afresh after each wait instead of being held across it, since any
// of them may be gone by then. The achievement comes before the restart, which replaces the rig
// this runs on.
pf::Sequence Ruveva::GrabSequenceTimed() {
    co_await pf::WaitSeconds{kGrabHoldSeconds};
    if (UiController::ui && UiController::ui->transitions) UiController::ui->transitions->FadeInSlow();
    if (AudioController::main) AudioController::main->FadeOutAll();
    co_await pf::WaitSeconds{kGrabFadeSeconds};
    OnlineGamesService::Current().UnlockAchivement(GPGSIds::achievement_first_encounter);
    if (PlayerController::main) PlayerController::main->CallRestart();
}

// AiController calls this as well, at the start and end of a patrol pause; it changes the
// animation and leaves the agent alone.
void Ruveva::SetWalking(bool walking) { SetAnimatorBool("Walking", walking); }

void Ruveva::SetAnimatorBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

// Running state such as isStill, frozenByEffigy and isGrabbingPlayer is not described here; the
// agent is absent too, as OnCreate looks it up.
void Ruveva::DescribeFields(pf::FieldTable<Ruveva>& t) {
    t.Field("anim", &Ruveva::anim);
    t.Field("audioSource", &Ruveva::audioSource);
    t.Field("soundGrabPlayer", &Ruveva::soundGrabPlayer);
    t.Field("startFrozen", &Ruveva::startFrozen);
    t.Field("interestInPlayer", &Ruveva::interestInPlayer);  // a level may open with it on the hunt
    t.Field("cameraDisturbance", &Ruveva::cameraDisturbance);
    t.Field("overrideSpeed", &Ruveva::overrideSpeed);
    t.Field("speedMultiplier", &Ruveva::speedMultiplier);
    t.Field("ruvevaCameraConnect", &Ruveva::ruvevaCameraConnect);
    t.Field("soundEffigyScream", &Ruveva::soundEffigyScream);
    t.Field("soundEffigyScreamDistant", &Ruveva::soundEffigyScreamDistant);
    t.Field("effigyFx", &Ruveva::effigyFx);
    t.Field("baseRenderer", &Ruveva::baseRenderer);
    t.Field("baseModel", &Ruveva::baseModel);
    t.Field("speeds", &Ruveva::speeds);
}

}  // namespace rv

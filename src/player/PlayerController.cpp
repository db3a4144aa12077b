/*
 * Runs the player rig. Each frame it turns the view or, during a grab, draws the camera to the
 * Ruveva; each physics tick it drains sanity, moves the player and shakes the camera. One rig is
 * kept across level loads and reached through `main`, and the grab flag and the open UI panels
 * decide whether the player can act. A story save is continued through CollectedSaveData and
 * LoadGameLoadLevel, then OnLevelFinishedLoadingFromSave once the level is there. Death goes
 * through CallRestart, which outside pages mode destroys the rig.
 */
#include "player/PlayerController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "audio/AudioController.h"
#include "core/SceneIndex.h"
#include "core/Singleton.h"
#include "core/Tags.h"
#include "hud/UiController.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "levels/LevelController.h"
#include "items/HudWeaponController.h"
#include "menus/GameMode.h"
#include "menus/GameSettings.h"
#include "monster/AiController.h"
#include "persistence/SaveState.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/time/Time.h"
#include "player/PlayerCombat.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"
#include "security/SecurityController.h"
#include "world/InteractiveCloset.h"

namespace rv {

pf::Ref<PlayerController> PlayerController::main;

// The rig is the parent object when there is one, so keeping or destroying it takes along
// everything else under that parent.
pf::SceneObject& PlayerController::PlayerRig() const {
    pf::SceneObject* parent = object().parent();
    return parent ? *parent : object();
}

void PlayerController::OnCreate() {
    if (!ClaimSingleton(main, this)) {
        // The rig that came from the previous scene stays; this one is discarded.
        world().Destroy(PlayerRig());
        // Leaves before KeepAcrossLoads, so the discarded rig is not kept as well.
        return;
    }
    if (cameraTransform) thisCamera = pf::Ref<pf::Camera>(cameraTransform->GetComponent<pf::Camera>());
    world().KeepAcrossLoads(PlayerRig());
}

void PlayerController::OnFirstTick() {
    createdOnLevel = pf::SceneManager::ActiveIndex();
    if (pf::Input::isDesktopMode()) {
        pf::Input::SetCursorLockState(pf::CursorLockMode::Locked);
        pf::Input::SetCursorVisible(false);
    }
    // Read once, on the first tick; without a settings object the target is 60.
    const bool cap30 = GameSettings::main && GameSettings::main->settingFpsCap30;
    pf::Time::SetTargetFrameRate(cap30 ? 30 : 60);
}

void PlayerController::OnFrameTick() {
    if (beingGrabbedByRuveva) {
        GrabCameraStep();
        return;
    }
    if (pf::Input::GetKeyDown(pf::KeyCode::Tab)) ToggleCursorLock();
    if (playerLookComponent) playerLookComponent->UpdatePlayerLook();
}

void PlayerController::OnPhysicsTick() {
    const float step = pf::Time::deltaTime();
    // Comes before the busy checks, so an open inventory or keypad does not pause the drain.
    UpdateSanityDrain(step);
    if (!IsBusy() && playerMoveComponent) playerMoveComponent->FixedUpdatePlayerMove();
    if (playerLookComponent) {
        // Mouse motion made while busy does not turn the view once the player is free again.
        if (!IsBusy()) playerLookComponent->FixedUpdatePlayerLook();
        else playerLookComponent->DropMouseTurn();
    }
    if (beingGrabbedByRuveva || cameraIsAnimating) {
        // Cleared rather than paused, so an old shake does not resume afterwards. The shake step
        // is skipped because it writes the camera's rotation, which the grab or animation is
        // driving.
        cameraShake = 0.0f;
        cameraShakeTime = 0.0f;
    } else {
        CameraShakeStep(step);
    }
}

void PlayerController::UpdateSanityDrain(float step) {
    Ruveva* ruveva = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    const bool lookedAt = ruveva && ruveva->isBeenLookedAt;
    const bool tabletUp = SecurityUp();
    // The source is only turned up or down here, not started or stopped. The sound and the drain
    // have different conditions: a grab mutes the sound, while locked movement stops the drain.
    if (audioSourceSanityDrain)
        audioSourceSanityDrain->volume = lookedAt && !beingGrabbedByRuveva && !tabletUp ? 1.0f : 0.0f;
    const bool locked = playerMoveComponent && playerMoveComponent->movementLocked;
    if (lookedAt && !tabletUp && !locked && playerVitalsComponent)
        playerVitalsComponent->SubtractSanity(kSanityDrainPerSecond * step);
}

void PlayerController::CameraShakeStep(float step) {
    // The shake holds full strength until its time runs out and only then starts to decay.
    if (cameraShakeTime > 0.0f) {
        cameraShakeTime -= step;
    } else if (cameraShake > 0.0f) {
        cameraShake -= kShakeDecayPerSecond * step;
        // A negative rest would fail the test above and stay, shaking the camera with swapped
        // random limits.
        if (cameraShake < 0.0f) cameraShake = 0.0f;
    }
    pf::Random& random = pf::Random::Global();
    // At strength 0 the target is zero, so this same step also eases the camera back to level. Any
    // other local rotation given to the camera is pulled to zero too.
    shakeTarget = pf::Vec3(random.Range(-cameraShake, cameraShake), random.Range(-cameraShake, cameraShake),
                           random.Range(-cameraShake, cameraShake));
    if (!cameraTransform) return;
    pf::Transform& camera = cameraTransform->transform();
    camera.SetLocalEulerAngles(pf::Mathf::LerpAngles(camera.localEulerAngles(), shakeTarget, kShakeFollowRate * step));
}

void PlayerController::GrabCameraStep() {
    if (!AiController::ai || !AiController::ai->ruveva || !cameraTransform) return;
    pf::SceneObject* anchor = AiController::ai->ruveva->ruvevaCameraConnect.get();
    if (!anchor) return;
    // The share of the remaining way covered this frame: at 0.1, 90% is left after one frame and
    // 81% after two. It works on world position and angles, so the camera leaves its place in the
    // rig.
    const float r = kGrabCameraRate * pf::Time::deltaTime();
    pf::Transform& camera = cameraTransform->transform();
    camera.SetPosition(pf::Mathf::Lerp(camera.position(), anchor->transform().position(), r));
    camera.SetEulerAngles(pf::Mathf::LerpAngles(camera.eulerAngles(), anchor->transform().eulerAngles(), r));
}

void PlayerController::ToggleCursorLock() {
    const bool locked = pf::Input::cursorLockState() == pf::CursorLockMode::Locked;
    pf::Input::SetCursorLockState(locked ? pf::CursorLockMode::None : pf::CursorLockMode::Locked);
    // Flips visibility by its own value, so it matches the lock as long as both start out paired,
    // as OnFirstTick sets them.
    pf::Input::SetCursorVisible(!pf::Input::cursorVisible());
}

bool PlayerController::SecurityUp() const { return UiController::ui && UiController::ui->securityUp; }

bool PlayerController::IsBusy() const {
    // Tested first, so a grab counts even without a UI controller.
    if (beingGrabbedByRuveva) return true;
    if (!UiController::ui) return false;
    const UiController& ui = *UiController::ui;
    return ui.inventoryUp || ui.securityUp || ui.keypadUp;
}

void PlayerController::LeaveCloset() {
    if (!currentCloset) return;
    currentCloset->Leave();
    // Cleared after Leave returns; until then the avatar stays hidden and a save still uses the
    // closet's exit.
    currentCloset.reset();
}

void PlayerController::CameraShake(float shakeAmount, float shakeTime) {
    // Replaces a shake under way, even a stronger one.
    cameraShake = shakeAmount;
    cameraShakeTime = shakeTime;
}

void PlayerController::SetAvatarActive(bool setTo) {
    // Inside a closet, a request to show the avatar hides it instead.
    if (playerAvatar) playerAvatar->SetActive(setTo && !currentCloset);
}

// The camera the player is looking through: a security camera while the tablet is up, otherwise
// the rig's own. Callers must expect nullptr.
pf::Camera* PlayerController::GetCurrentCamera() const {
    if (!SecurityUp()) return thisCamera.get();
    pf::Camera* camera = SecurityController::main ? SecurityController::main->GetCurrentCamera() : nullptr;
    // A camera that sees less than 10 m counts as no view at all.
    if (camera && camera->farClipPlane < 10.0f) return nullptr;
    return camera;
}

void PlayerController::GetGrabbed() {
    // Raised first, so IsBusy already holds while the panels are being closed.
    beingGrabbedByRuveva = true;
    if (auto* motor = GetComponent<pf::CharacterMotor>()) motor->SetEnabled(false);
    if (!UiController::ui) return;
    UiController::ui->CloseSecurity();  // a raise under way is cancelled too
    if (UiController::ui->inventoryUp) UiController::ui->ToggleInventory(false);
}

void PlayerController::RemovePowerups() {
    if (UiController::ui && UiController::ui->uiVitals) UiController::ui->uiVitals->StopAllPowerups();
    for (pf::SceneObject* powerup : world().FindAllWithTag(Tags::kPowerup)) world().Destroy(*powerup);
}

void PlayerController::CallRestart() { StartSequence(CallRestartTimed()); }

// A sequence, so it can wait between scene loads. It belongs to this component and gets past the
// first load because the rig is kept across loads.
pf::Sequence PlayerController::CallRestartTimed() {
    if (GameMode::main && GameMode::main->isPagesMode) {
        // Scene 24 deals with the rig itself.
        pf::SceneManager::Load(SceneIndex::PagesDeath);
        // Ends here, so in pages mode the rig is not destroyed by this sequence.
        co_return;
    }
    pf::SceneManager::Load(SceneIndex::DeathCard);
    co_await pf::WaitSeconds{1.0f};
    // Otherwise the kept rig would win the claim on `main` over one brought by the next scene. The
    // load below still has to run, so this relies on Destroy not ending the sequence at once.
    world().Destroy(PlayerRig());
    pf::SceneManager::Load(SceneIndex::Continue);
}

float PlayerController::SavedSanity() const {
    return playerVitalsComponent ? playerVitalsComponent->currentSanity : 0.0f;
}

std::int32_t PlayerController::SavedFortune() const {
    return playerVitalsComponent ? playerVitalsComponent->currentFortune : 0;
}

bool PlayerController::RefusesSaving() const {
    return isEndgame || (GameMode::main && GameMode::main->isPagesMode);
}

pf::Vec3 PlayerController::SavedPosition() const {
    // In a closet the exit spot is saved, because the continue does not put the player back
    // inside: it restores only a position and a heading.
    if (currentCloset && currentCloset->playerPosExit) return currentCloset->playerPosExit->transform().position();
    return transform().position();
}

pf::Vec3 PlayerController::SavedAngles() const {
    if (currentCloset && currentCloset->playerPosExit) return currentCloset->playerPosExit->transform().eulerAngles();
    return transform().eulerAngles();
}

void PlayerController::CollectedSaveData(const GameData& dat) {
    if (dat.tabletUnlocked == 1 && UiController::ui && UiController::ui->uiButtonSecurityTabletButton)
        UiController::ui->uiButtonSecurityTabletButton->SetActive(true);
    LoadGameLoadLevel(dat);
}

void PlayerController::NoSaveToContinue() {
    // The kept rig would otherwise carry over into the new story.
    world().Destroy(PlayerRig());
    pf::SceneManager::Load(SceneIndex::NewStory);
}

namespace {

std::string Number(float v) {
    char text[32];
    // Six significant digits at most, so 32 characters are enough; non-finite values print as
    // words such as nan or inf.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// A story save read from a file may hold numbers that are not finite (a damaged or hand-made
// file; the reader keeps them as they are). The continue replaces them here, each with a log
// line: the position by spawn point 0 of the level (the origin when it has none), the heading by
// 0 and the sanity by a full 100.
pf::Vec3 UsablePosition(const GameData& record) {
    const pf::Vec3 saved(record.playerX, record.playerY, record.playerZ);
    // One bad coordinate discards all three: (3, nan, 7) does not keep its 3 and 7.
    if (std::isfinite(saved.x) && std::isfinite(saved.y) && std::isfinite(saved.z)) return saved;
    const LevelController* level = LevelController::main.get();
    // The entry itself is tested as well, since the list can hold an empty reference.
    const bool hasSpawn = level && !level->spawnPoints.empty() && level->spawnPoints[0];
    pf::Log::Error("The story save's position (" + Number(saved.x) + ", " + Number(saved.y) + ", " +
                   Number(saved.z) + ") is not usable; the player starts at " +
                   (hasSpawn ? "spawn point 0 of the level" : "the origin (the level has no spawn point 0)"));
    return hasSpawn ? level->spawnPoints[0]->transform().position() : pf::Vec3(0.0f);
}

float UsableHeading(const GameData& record) {
    if (std::isfinite(record.playerAngleY)) return record.playerAngleY;
    pf::Log::Error("The story save's heading " + Number(record.playerAngleY) + " is not usable; the player faces 0");
    return 0.0f;
}

float UsableSanity(const GameData& record) {
    // Only finiteness is tested; a finite value passes unchanged, whatever its size.
    if (std::isfinite(record.currentSanity)) return record.currentSanity;
    pf::Log::Error("The story save's sanity " + Number(record.currentSanity) + " is not usable; the player starts at " +
                   Number(PlayerVitals::kMaxSanity));
    return PlayerVitals::kMaxSanity;
}

}  // namespace

void PlayerController::LoadGameLoadLevel(const GameData& dat) {
    // Checked before loading, so a save with an unknown level number starts a new story and
    // registers no handler.
    if (!pf::SceneManager::Current().HasScene(dat.currentLevel)) {
        pf::Log::Error("The story save names level " + std::to_string(dat.currentLevel) +
                       ", which does not exist; a new story starts");
        NoSaveToContinue();
        return;
    }
    pf::SceneManager::Load(dat.currentLevel);
    // Added after Load is requested, so it relies on the load finishing later than this call. The
    // handler does not keep `dat`; it reads the record from SaveState when it runs.
    fromSaveHandler_ = pf::SceneManager::Current().AddLoadedHandler(this, [this](int) { OnLevelFinishedLoadingFromSave(); });
}

void PlayerController::OnLevelFinishedLoadingFromSave() {
    if (AudioController::main) AudioController::main->FadeInAllSources();
    const GameData* record = SaveState::main ? &SaveState::main->coreGameData : nullptr;
    if (record && playerVitalsComponent) {
        playerVitalsComponent->UpdateSanity(UsableSanity(*record));
        playerVitalsComponent->UpdateFortune(record->currentFortune);
    }
    pf::CharacterMotor* motor = GetComponent<pf::CharacterMotor>();
    // Off while the position is written directly to the transform. It is switched on afterwards
    // even if it was off before, for instance after a grab.
    if (motor) motor->SetEnabled(false);
    if (record) transform().SetPosition(UsablePosition(*record));
    // The heading comes back; the pitch is level and the body keeps the rotation it has.
    if (record && playerLookComponent) playerLookComponent->SetRotation(pf::Vec3(0.0f, UsableHeading(*record), 0.0f));
    if (motor) motor->SetEnabled(true);
    // The handler serves one load; left in place, it would send the player back to the saved spot
    // on later level loads too.
    pf::SceneManager::Current().RemoveLoadedHandler(fromSaveHandler_);
    fromSaveHandler_ = 0;
    // Comes after sanity, fortune, position and heading have been taken from the record.
    if (SaveState::main) SaveState::main->FinalizeLoadingOfData();
    if (UiController::ui) {
        if (UiController::ui->transitions) UiController::ui->transitions->FadeOut();
        // The loading display goes last, when the player already stands at the saved place.
        if (UiController::ui->uiLoading) UiController::ui->uiLoading->SetActive(false);
    }
}

void PlayerController::DescribeActions(pf::ActionTable<PlayerController>& t) {
    t.Action("LeaveCloset", &PlayerController::LeaveCloset);
}

// Covers what scene data sets up. Running state such as the current closet, the shake and the grab
// flag is not listed.
void PlayerController::DescribeFields(pf::FieldTable<PlayerController>& t) {
    t.Field("cameraTransform", &PlayerController::cameraTransform);
    t.Field("hudWeaponController", &PlayerController::hudWeaponController);
    t.Field("playerLookComponent", &PlayerController::playerLookComponent);
    t.Field("playerMoveComponent", &PlayerController::playerMoveComponent);
    t.Field("playerCombatComponent", &PlayerController::playerCombatComponent);
    t.Field("playerVitalsComponent", &PlayerController::playerVitalsComponent);
    t.Field("useDreamFx", &PlayerController::useDreamFx);
    t.Field("audioSourceSanityDrain", &PlayerController::audioSourceSanityDrain);
    t.Field("playerAvatar", &PlayerController::playerAvatar);
    t.Field("transitionDoor", &PlayerController::transitionDoor);
    t.Field("transitionDoorDouble", &PlayerController::transitionDoorDouble);
    t.Field("transitionAtticDoor", &PlayerController::transitionAtticDoor);
}

}  // namespace rv

// The player hub's level changes: a request locks the player, fades the old level out and plays
// its transition; the new scene then loads and the arrival places the player at a spawn point,
// saves and applies the level's remembered state. The continue path (LoadGameLoadLevel) is in
// PlayerController.cpp.
#include <string>

#include "audio/AudioController.h"
#include "core/Tags.h"
#include "hud/UiController.h"
#include "hud/UiEntering.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "items/Powerup.h"
#include "levels/LevelController.h"
#include "monster/AiController.h"
#include "persistence/SaveState.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/physics/CharacterMotor.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {
namespace {

UiTransition* Overlay() { return UiController::ui ? UiController::ui->transitions.get() : nullptr; }

void FadeToBlack() {
    if (UiTransition* overlay = Overlay()) overlay->FadeIn();
}

void FadeToClear() {
    if (UiTransition* overlay = Overlay()) overlay->FadeOut();
}

void SetGameplayVisible(bool visible) {
    if (UiController::ui) UiController::ui->SetGameplayElementsVisible(visible);
}

void HideLoadingIndicator() {
    if (UiController::ui && UiController::ui->uiLoading) UiController::ui->uiLoading->SetActive(false);
}

}  // namespace

void PlayerController::LoadLevel(int level, int spawnPoint, int transitionIndex) {
    if (beingGrabbedByRuveva || changingLevel_) return;
    if (!pf::SceneManager::Current().HasScene(level)) {
        pf::Log::Error("A level change asked for scene " + std::to_string(level) +
                       ", which does not exist; the player stays");
        return;
    }
    CloseScreensForLevelChange();
    if (LevelController::main) LevelController::main->ExitAudioFade();
    if (AiController::ai) AiController::ai->DisableRuveva();
    loadLevelRequested = level;
    loadLevelRequestedSpawn = spawnPoint;
    CancelPowerups();

    if (transitionIndex < kTransitionDoor || transitionIndex > kTransitionAttic) {
        pf::Log::Error("A level change asked for transition " + std::to_string(transitionIndex) +
                       ", which does not exist; no transition starts");
        return;
    }
    changingLevel_ = true;
    pf::SceneObject* effect = TransitionEffectObject(transitionIndex);
    // A transition whose effect object is missing plays as the plain fade.
    if (transitionIndex == kTransitionBasic || !effect)
        StartSequence(BasicTransitionTimed());
    else
        StartSequence(EffectTransitionTimed(pf::Ref<pf::SceneObject>(effect)));
}

void PlayerController::CloseScreensForLevelChange() {
    if (!UiController::ui) return;
    UiController& ui = *UiController::ui;
    ui.CloseSecurity();  // a raise under way is cancelled too
    if (ui.inventoryUp) ui.ToggleInventory(false);
    if (ui.keypadUp) ui.DoorCodeEnd();
    if (ui.uiVitals) ui.uiVitals->HideVaultTimer();
}

void PlayerController::CancelPowerups() {
    for (pf::SceneObject* object : world().FindAllWithTag(Tags::kPowerup))
        if (Powerup* powerup = object->GetComponent<Powerup>()) powerup->CancelUsage();
}

pf::SceneObject* PlayerController::TransitionEffectObject(int transitionIndex) const {
    switch (transitionIndex) {
        case kTransitionDoor:
            return transitionDoor.get();
        case kTransitionDoorDouble:
            return transitionDoorDouble.get();
        case kTransitionAttic:
            return transitionAtticDoor.get();
        default:
            return nullptr;
    }
}

void PlayerController::LockForTransition() {
    if (playerMoveComponent) playerMoveComponent->LockPlayer();
    if (playerLookComponent) playerLookComponent->LockPlayer();  // zeroes the look speed too
    FadeToBlack();
    SetGameplayVisible(false);
}

pf::Sequence PlayerController::BasicTransitionTimed() {
    LockForTransition();
    co_await pf::WaitSeconds{kBasicTransitionSeconds};
    FinalizeLoadLevel();
}

pf::Sequence PlayerController::EffectTransitionTimed(pf::Ref<pf::SceneObject> effect) {
    LockForTransition();
    co_await pf::WaitSeconds{kEffectTransitionDelay};
    FadeToClear();
    if (!effect) {  // went away meanwhile
        FinalizeLoadLevel();
        co_return;
    }
    // The set's camera takes the view until the load: no shake, and powerup countdowns wait.
    // Every activation starts the effect afresh; it ends by calling FinalizeLoadLevel.
    cameraIsAnimating = true;
    if (effect->activeSelf()) effect->SetActive(false);
    effect->SetActive(true);
}

void PlayerController::FinalizeLoadLevel() {
    FadeToClear();
    pf::SceneManager::Load(loadLevelRequested);
    if (arrivalHandler_ == 0)
        arrivalHandler_ = pf::SceneManager::Current().AddLoadedHandler(this, [this](int) { OnLevelFinishedLoading(); });
    cameraIsAnimating = false;
    StartSequence(WatchSceneLoadTimed());
}

pf::Sequence PlayerController::WatchSceneLoadTimed() {
    // The load happens at the end of this frame; a scene file that cannot be built leaves the
    // old level in place, and the player must not stay locked in the dark.
    co_await pf::NextFrame{};
    if (arrivalHandler_ != 0 && !pf::SceneManager::Current().loadPending()) AbandonLevelChange();
}

void PlayerController::AbandonLevelChange() {
    pf::Log::Error("Scene " + std::to_string(loadLevelRequested) + " did not load; the player stays in this level");
    pf::SceneManager::Current().RemoveLoadedHandler(arrivalHandler_);
    arrivalHandler_ = 0;
    changingLevel_ = false;
    FadeToClear();
    SetGameplayVisible(true);
    HideLoadingIndicator();
    if (playerMoveComponent) playerMoveComponent->FreePlayer();
    if (playerLookComponent) playerLookComponent->FreePlayer();
}

void PlayerController::PlaceAtSpawnPoint() {
    LevelController* level = LevelController::main.get();
    const int spawn = loadLevelRequestedSpawn;
    if (!level || spawn < 0 || spawn >= static_cast<int>(level->spawnPoints.size()) || !level->spawnPoints[spawn]) {
        pf::Log::Error("Scene " + std::to_string(loadLevelRequested) + " has no spawn point " + std::to_string(spawn) +
                       "; the player is not moved");
        return;
    }
    const pf::Transform& point = level->spawnPoints[spawn]->transform();
    transform().SetPosition(point.position());
    transform().SetEulerAngles(point.eulerAngles());
    if (playerLookComponent) playerLookComponent->SetRotation(pf::Vec3(0.0f, point.eulerAngles().y, 0.0f));
}

void PlayerController::ReturnToSpawnPoint() {
    pf::CharacterMotor* motor = GetComponent<pf::CharacterMotor>();
    if (motor) motor->SetEnabled(false);
    PlaceAtSpawnPoint();
    if (motor) motor->SetEnabled(true);
    if (playerMoveComponent) playerMoveComponent->StopFalling();
}

void PlayerController::OnLevelFinishedLoading() {
    if (AudioController::main) AudioController::main->FadeInAllSources();
    pf::Log::Info("New Scene Loaded");
    pf::CharacterMotor* motor = GetComponent<pf::CharacterMotor>();
    if (motor) motor->SetEnabled(false);
    if (playerMoveComponent) playerMoveComponent->ignoreFirstFootstepUsed = false;
    PlaceAtSpawnPoint();
    if (motor) motor->SetEnabled(true);
    SetGameplayVisible(true);

    // Every arrival is saved before the level's remembered state is applied.
    if (SaveState* save = SaveState::main.get()) {
        save->coreGameData.currentLevel = loadLevelRequested;
        save->SaveGame();
        save->RestoreLevelState();
    }
    if (LevelController::main && !LevelController::main->levelName.empty() && UiController::ui &&
        UiController::ui->uiNowEntering)
        UiController::ui->uiNowEntering->RevealText();

    pf::SceneManager::Current().RemoveLoadedHandler(arrivalHandler_);
    arrivalHandler_ = 0;
    changingLevel_ = false;
    if (playerMoveComponent) playerMoveComponent->FreePlayer();
    if (playerLookComponent) playerLookComponent->FreePlayer();
    HideLoadingIndicator();
}

}  // namespace rv

/*
 * Runs the tap cycle that usable objects share. On a physics tick CheckInteractiveRange compares
 * the camera's distance with interactiveRange and turns glow and icon on or off. A tap enters at
 * TouchInteractive, passes the busy and in-use checks and reaches the virtual Interact, which sets
 * interactiveInUse and clears the cue. The derived action has to end with SetInteractiveReady, or
 * the object ignores taps from then on; DisableInteractive relies on just that. New state codes go
 * to the save through RecordState.
 */
#include "world/Interactive.h"

#include "core/TutorialPrompt.h"
#include "core/Units.h"
#include "hud/UiController.h"
#include "persistence/SaveState.h"
#include "persistence/UID.h"
#include "platform/log/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"

namespace rv {

void Interactive::OnFirstTick() {
    if (useTapIcon && !tapIcon) InstanceTapIcon();
    if (!audioSource) audioSource = pf::Ref<pf::AudioSource>(GetComponent<pf::AudioSource>());
    if (!baseMaterial) baseMaterial = pf::Ref<pf::MeshRenderer>(GetComponent<pf::MeshRenderer>());
    if (!baseModel) baseModel = pf::Ref<pf::ModelInstance>(GetComponent<pf::ModelInstance>());
    if (tapIcon) tapIcon->SetActive(false);
    // Last, so an override of PostStart finds the icon, sound source, renderer and model already
    // looked up.
    PostStart();
}

void Interactive::OnPhysicsTick() { CheckInteractiveRange(); }

void Interactive::Interact() {
    if (useInteractiveSound) PlayInteractSound();
    interactiveInUse = true;
    // With the flag down, the cue can come back on the first range check after the latch is freed,
    // even if the player never stepped away.
    interactiveRangeDisplayActive = false;
    ClearHighlight();
}

void Interactive::PlayInteractSound() {
    if (audioSource && interactSound) audioSource->PlayOneShot(interactSound);
}

void Interactive::UpdateAndSaveState(int setTo) {
    interactiveState = setTo;
    RecordState();
}

void Interactive::RecordState() {
    // An id of 0 counts as none: the new interactiveState stays in memory but isn't saved.
    if (UID::IdOf(*this) == 0) {
        pf::Log::Error("NO UID ON OBJECT: " + object().name());
        return;
    }
    if (SaveState::main) SaveState::main->InteractiveStateChanged(*this);
}

void Interactive::InstanceTapIcon() {
    tapIcon = pf::Instantiate(kTapIconTemplate, transform().position());
    if (!tapIcon) return;
    tapIcon->SetActive(false);
    tapIcon->SetParent(&object());
    // Zero means this object's own origin only once the icon is its child, so the parent is set
    // first.
    tapIcon->transform().SetLocalPosition(pf::kVec3Zero);
}

// Every submesh of every renderer and every part of every model glows: a door leaf's wood and
// its panels alike, a tape recorder's case, reels and keys.
void Interactive::SetGlow(float value) {
    if (baseMaterial) baseMaterial->SetMaterialFloat(kHighlightProperty, value);
    for (auto& renderer : additionalMaterials)
        if (renderer) renderer->SetMaterialFloat(kHighlightProperty, value);
    if (baseModel) baseModel->SetMaterialFloat(kHighlightProperty, value);
    for (auto& model : additionalModels)
        if (model) model->SetMaterialFloat(kHighlightProperty, value);
}

void Interactive::SetTapIconActive(bool active) {
    if (tapIcon && tapIcon->activeSelf() != active) tapIcon->SetActive(active);
}

void Interactive::ClearHighlight() {
    SetGlow(0.0f);
    SetTapIconActive(false);
}

bool Interactive::CheckInteractiveRange() {
    const PlayerController* hub = PlayerController::main.get();
    // With no player or camera there is nothing to measure, so the last answer stands.
    if (!hub || !hub->cameraTransform) return interactiveRangeDisplayActive;
    const float d = Distance(hub->cameraTransform->transform().position(), transform().position());
    // This flag ties the icon to distance alone, so it can show even while the object is in use;
    // the glow still waits for the latch.
    if (alwaysCheckRange && tapIcon) SetTapIconActive(d < interactiveRange);
    // At exactly the range neither branch runs: the cue keeps its state.
    if (d < interactiveRange && !interactiveRangeDisplayActive && !interactiveInUse) {
        SetTapIconActive(true);
        interactiveRangeDisplayActive = true;
        SetGlow(1.0f);
    } else if (d > interactiveRange && interactiveRangeDisplayActive) {
        SetTapIconActive(false);
        interactiveRangeDisplayActive = false;
        ClearHighlight();
    }
    return interactiveRangeDisplayActive;
}

void Interactive::TouchInteractive() {
    if (PlayerController::main && PlayerController::main->IsBusy()) return;
    // Comes before the latch check, so a tap on an object in use still clears the tutorial prompt.
    CheckTutorial();
    if (interactiveInUse) return;
    Interact();
}

void Interactive::CheckTutorial() {
    if (UiController::ui && UiController::ui->currentTutorialPrompt == TutorialPrompt::Interact)
        UiController::ui->ClearTutorialPrompt();
}

bool Interactive::AcceptsMousePress() {
    // On devices taps arrive only through the look code.
    if (!pf::Input::isDesktopMode()) return false;
    const PlayerController* hub = PlayerController::main.get();
    if (hub && hub->playerLookComponent && hub->playerLookComponent->lookLocked) return false;
    // Measures afresh, so the press is judged by where the camera is now, not where it was at the
    // last physics tick.
    return CheckInteractiveRange();
}

void Interactive::OnMouseDown() {
    if (AcceptsMousePress()) TouchInteractive();
}

void Interactive::DescribeFields(pf::FieldTable<Interactive>& t) {
    t.Field("interactiveState", &Interactive::interactiveState);
    t.Field("audioSource", &Interactive::audioSource);
    t.Field("interactSound", &Interactive::interactSound);
    t.Field("baseMaterial", &Interactive::baseMaterial);
    t.Field("additionalMaterials", &Interactive::additionalMaterials);
    t.Field("baseModel", &Interactive::baseModel);
    t.Field("additionalModels", &Interactive::additionalModels);
    t.Field("useInteractiveSound", &Interactive::useInteractiveSound);
    t.Field("tapIcon", &Interactive::tapIcon);
    t.Field("useTapIcon", &Interactive::useTapIcon);
    t.Field("interactiveRange", &Interactive::interactiveRange);
    t.Field("alwaysCheckRange", &Interactive::alwaysCheckRange);
}

}  // namespace rv

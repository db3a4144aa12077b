/*
 * Swings a door open and shut or sends the player to another level, and lets monsters wear it down
 * until it breaks. `UseDoor` tests the endgame, `locked`, the level change and the key in that
 * order before it starts the `AnimateDoor` coroutine. `swinging_` marks that coroutine as running,
 * and `isOpen` flips only at its end, so an interrupted swing leaves the old value. Monster
 * contact goes through `DamageDoor`, which lowers `currentDoorHealth`, takes damage steps at fixed
 * fractions and finally calls `Break`. `SetState` applies a state directly, with no swing or
 * sound.
 */
#include "world/Door.h"

#include <array>
#include <string>

#include "core/Tags.h"
#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/ItemKey.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rv {

namespace {
// Health fractions below which the next damage step comes, by the steps already taken.
constexpr std::array<float, 5> kDamageThresholds = {0.75f, 0.65f, 0.5f, 0.3f, 0.15f};
constexpr float kHitShake = 1.0f;
constexpr float kHitShakeSeconds = 0.15f;
constexpr float kBreakShake = 3.0f;
constexpr float kBreakShakeSeconds = 0.2f;

void Shake(float amount, float seconds) {
    if (PlayerController::main) PlayerController::main->CameraShake(amount, seconds);
}

bool IsMonster(const pf::Contact& contact) {
    return contact.otherObject && contact.otherObject->CompareTag(Tags::kMonster);
}
}  // namespace

void Door::OnCreate() {
    RememberKeyName();
    // A door's own collider blocks agents while it stands in the way and is never baked into
    // the level's navigation mesh; that is also what makes the Ruveva's touches reach it.
    for (pf::Collider* collider : object().GetComponents<pf::Collider>())
        if (!collider->isTrigger && collider->navRole == pf::NavRole::Static) collider->navRole = pf::NavRole::Obstacle;
}

void Door::OnFirstTick() {
    currentDoorHealth = doorHealth;
    RememberKeyName();
}

void Door::OnDisable() {
    if (!swinging_) return;
    // The sequence ended with the deactivation: the door stays where the swing left it.
    swinging_ = false;
    // `isOpen` was not flipped, so the next use heads for the same target again, from the angle
    // reached.
    SetInteractiveReady();
}

void Door::RememberKeyName() {
    // With `needsKey` gone, the remembered name and requirement stay as they are until
    // `DropKeyRequirement`. An unchanged name returns early too, which keeps the error below from
    // repeating on each call.
    if (!needsKey || (keyRequired_ && requiredKeyName_ == needsKey->itemName)) return;
    keyRequired_ = true;
    requiredKeyName_ = needsKey->itemName;
    if (requiredKeyName_.empty())
        pf::Log::Error("Door " + name() + " needs a key without an itemName: no key can open it");
}

std::string Door::RequiredKeyName() {
    RememberKeyName();
    return requiredKeyName_;
}

void Door::DropKeyRequirement() {
    // All three go together: with `needsKey` left set, the next `RememberKeyName` would bring the
    // requirement back.
    needsKey.reset();
    keyRequired_ = false;
    requiredKeyName_.clear();
}

void Door::UnlockAndOpen() {
    locked = false;
    // Mid-swing (or mid-level-change) the door is already on its way: no second swing.
    if (interactiveInUse) return;
    // `UseDoor` returns false if a key is still missing, and then no open state is saved.
    if (UseDoor()) UpdateAndSaveState(kStateOpen);
}

bool Door::AttemptUseKey() {
    if (!RequiresKey()) return false;
    const std::string keyName = RequiredKeyName();
    if (keyName.empty() || !Inventory::main || !Inventory::main->FindAndExpend(keyName)) return false;
    DropKeyRequirement();
    if (audioSource && soundDoorUnlock) audioSource->PlayOneShot(soundDoorUnlock);
    return true;
}

void Door::Interact() { UseDoor(); }

bool Door::UseDoor() {
    if (PlayerController::main && PlayerController::main->isEndgame && !canBeUsedInEndgame) return false;
    // Called after the endgame refusal, so that return has nothing to undo; the refusals below
    // each have to call `SetInteractiveReady`.
    Interactive::Interact();
    if (!locked) {
        // Taken before the key is looked at, so on a door that changes level `needsKey` has no
        // effect here.
        if (loadLevelOnUse != -1) return LoadLevelOnUse();
        const bool isUsingKey = AttemptUseKey();
        if (isUsingKey || !RequiresKey()) {
            // `AnimateDoor` sets `swinging_` in its first statement, so the flag tells right after
            // the start whether the sequence ran.
            StartSequence(AnimateDoor(isUsingKey));
            if (!swinging_) SetInteractiveReady();  // an inactive door cannot swing
            return swinging_;
        }
        if (UiController::ui) UiController::ui->DisplayKeyPrompt("");
    }
    if (audioSource && lockedSound) audioSource->PlayOneShot(lockedSound);
    SetInteractiveReady();
    return false;
}

bool Door::LoadLevelOnUse() {
    // The checks come before `LoadLevel`, since a refusal must make the door usable again; the
    // first fault found is the one logged.
    std::string fault;
    if (loadLevelDoorTransition < PlayerController::kTransitionDoor ||
        loadLevelDoorTransition > PlayerController::kTransitionAttic)
        fault = "transition " + std::to_string(loadLevelDoorTransition) + ", which does not exist";
    else if (!pf::SceneManager::Current().HasScene(loadLevelOnUse))
        fault = "scene " + std::to_string(loadLevelOnUse) + ", which does not exist";
    else if (!PlayerController::main)
        fault = "a level change without a player";
    if (!fault.empty()) {
        pf::Log::Error("Door " + name() + " leads to " + fault + "; it stays shut");
        SetInteractiveReady();
        return false;
    }
    // The latch stays set while the level changes.
    PlayerController::main->LoadLevel(loadLevelOnUse, loadLevelSpawnPoint, loadLevelDoorTransition);
    return true;
}

pf::Sequence Door::AnimateDoor(bool isUsingKey) {
    swinging_ = true;
    if (isUsingKey) co_await pf::WaitSeconds{kUnlockWaitSeconds};
    float t = 0.0f;
    // Must come before `isOpen` flips, because the clip is chosen from the state the door is
    // leaving.
    PlayInteractSound();
    // Starting from the present angle lets a swing that was cut short go on without a jump. `t` is
    // the fraction covered and grows by `kSwingRate` per second, so the swing lasts about 1 /
    // `kSwingRate` seconds.
    const float start = transform().localEulerAngles().z;
    const float target = isOpen ? 0.0f : openAmount;
    while (t < 1.0f) {
        transform().SetLocalRotation(pf::Rotation::Euler(0.0f, 0.0f, pf::Mathf::LerpAngle(start, target, t)));
        co_await pf::NextFrame{};
        t += kSwingRate * pf::Time::deltaTime();
    }
    isOpen = !isOpen;
    swinging_ = false;
    SetInteractiveReady();
    UpdateAndSaveState(isOpen ? kStateOpen : kStateClosed);
}

void Door::PlayInteractSound() {
    const auto& clip = isOpen ? closeSound : openSound;
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Door::SetState(std::int32_t state) {
    if (state != kStateClosed && state != kStateOpen) return;
    DropKeyRequirement();
    locked = false;
    isOpen = state == kStateOpen;
    interactiveState = state;
    if (isOpen) transform().SetLocalRotation(pf::Rotation::Euler(0.0f, 0.0f, openAmount));
}

void Door::OnCollisionEnter(const pf::Contact& contact) {
    if (IsMonster(contact) && doorDamageSource) doorDamageSource->volume = 1.0f;
}

void Door::OnCollisionStay(const pf::Contact& contact) {
    if (IsMonster(contact)) DamageDoor(pf::Time::fixedDeltaTime());
}

void Door::OnCollisionExit(const pf::Contact& contact) {
    if (IsMonster(contact) && doorDamageSource) doorDamageSource->volume = 0.0f;
}

void Door::DamageDoor(float amount) {
    // Locked and key doors hold; a broken door is gone already.
    if (locked || RequiresKey() || broken_) return;
    // The amount is contact time, so health is in seconds of touch. With `doorHealth` 10 and one
    // contact, the steps come just after 2.5, 3.5, 5, 7 and 8.5 seconds and the door breaks at
    // about 10.
    currentDoorHealth -= amount;
    const std::size_t phase = static_cast<std::size_t>(doorDamageMeshPhase);
    if (phase < kDamageThresholds.size() && currentDoorHealth < kDamageThresholds[phase] * doorHealth) TakeDamageStep();
    if (currentDoorHealth <= 0.0f) Break();
}

void Door::TakeDamageStep() {
    if (audioSource && !soundDoorHit.empty()) {
        const auto& clip = soundDoorHit[static_cast<std::size_t>(
            pf::Random::Global().Range(0, static_cast<int>(soundDoorHit.size())))];
        if (clip) audioSource->PlayOneShot(clip);
    }
    // The phase is read before it is incremented, so the mesh changes at the second and fourth
    // steps, below 0.65 and 0.3 of full health.
    if (doorDamageMeshPhase == 1) SwapDamageMesh(0, 1);
    if (doorDamageMeshPhase == 3) SwapDamageMesh(1, 2);
    ++doorDamageMeshPhase;
    if (fxOnDoorDamage) fxOnDoorDamage->Play();
    Shake(kHitShake, kHitShakeSeconds);
}

void Door::SwapDamageMesh(int hide, int show) {
    auto renderer = [this](int i) -> pf::MeshRenderer* {
        return i < static_cast<int>(doorRenderers.size()) ? doorRenderers[static_cast<std::size_t>(i)].get() : nullptr;
    };
    if (pf::MeshRenderer* r = renderer(hide)) r->SetVisible(false);
    if (pf::MeshRenderer* r = renderer(show)) r->SetVisible(true);
}

void Door::Break() {
    // Set first, since `DamageDoor` tests it: a further contact cannot spawn the debris again.
    broken_ = true;
    if (fxDestroyedDoor) {
        const pf::Transform& at = fxDestroyedDoorSpawn ? fxDestroyedDoorSpawn->transform() : transform();
        pf::Instantiate(*fxDestroyedDoor, at.position(), at.rotation());
    }
    Shake(kBreakShake, kBreakShakeSeconds);
    // Comes last, because the spawn above may read this door's own transform.
    world().Destroy(object());
}

void Door::DescribeFields(pf::FieldTable<Door>& t) {
    t.Inherit<Interactive>();
    t.Field("openSound", &Door::openSound);
    t.Field("closeSound", &Door::closeSound);
    t.Field("lockedSound", &Door::lockedSound);
    t.Field("canBeUsedInEndgame", &Door::canBeUsedInEndgame);
    t.Field("openAmount", &Door::openAmount);
    t.Field("isOpen", &Door::isOpen);
    t.Field("locked", &Door::locked);
    t.Field("needsKey", &Door::needsKey);
    t.Field("loadLevelOnUse", &Door::loadLevelOnUse);
    t.Field("loadLevelSpawnPoint", &Door::loadLevelSpawnPoint);
    t.Field("loadLevelDoorTransition", &Door::loadLevelDoorTransition);
    t.Field("doorHealth", &Door::doorHealth);
    t.Field("doorRenderers", &Door::doorRenderers);
    t.Field("soundDoorHit", &Door::soundDoorHit);
    t.Field("soundDoorUnlock", &Door::soundDoorUnlock);
    t.Field("fxOnDoorDamage", &Door::fxOnDoorDamage);
    t.Field("fxDestroyedDoor", &Door::fxDestroyedDoor);
    t.Field("fxDestroyedDoorSpawn", &Door::fxDestroyedDoorSpawn);
    t.Field("doorDamageSource", &Door::doorDamageSource);
}

}  // namespace rv

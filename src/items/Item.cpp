/*
 * Takes a pick-up from the level into the inventory or into immediate use. A tap or desktop click
 * ends in TouchItem, which calls the virtual PickupItem; that either offers the item to
 * Inventory::AddItem and then runs Store, or goes straight to the virtual UseItem. In this base
 * class both ways report to SaveState::ItemStored when there is a save. Drop reverses the hiding
 * that Store did.
 */
#include "items/Item.h"

#include "audio/AudioController.h"
#include "core/Units.h"
#include "hud/UiController.h"
#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "items/ItemUser.h"
#include "persistence/SaveState.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "story/ScrapbookUnlock.h"

namespace rv {

void Item::OnFirstTick() {
    // An item in a closed drawer sleeps from the start, unless its drawer (restored open) has
    // already woken it.
    if (!startActive && !activitySet_) SetItemActive(false);
    if (!tapIcon) InstanceTapIcon();
}

// OnFirstTick calls this only when the scene gave the item no icon. The icon starts hidden until
// OnPhysicsTick shows it, and a failed Instantiate leaves tapIcon empty, which its users check
// for.
void Item::InstanceTapIcon() {
    tapIcon = pf::Instantiate(kTapIconTemplate, transform().position());
    if (!tapIcon) return;
    tapIcon->SetActive(false);
    tapIcon->SetParent(&object());
    tapIcon->transform().SetLocalPosition(pf::kVec3Zero);
}

// Noting the call lets a drawer that wakes the item before its first tick win over startActive.
// The collider goes with isActive, and the tap icon follows at the next physics tick.
void Item::SetItemActive(bool setTo) {
    activitySet_ = true;
    isActive = setTo;
    if (auto* collider = GetComponent<pf::Collider>()) collider->SetEnabled(setTo);
}

// The tap icon shows while the player's camera is within reach. While the tablet shows a
// security camera the player's camera is off and the icons keep their state.
void Item::OnPhysicsTick() {
    if (!tapIcon) return;
    const PlayerController* hub = PlayerController::main.get();
    if (!hub || !hub->cameraTransform) return;
    if (hub->thisCamera && !hub->thisCamera->isActiveAndEnabled()) return;
    const bool near =
        isActive && Distance(hub->cameraTransform->transform().position(), transform().position()) < kTapRange;
    if (tapIcon->activeSelf() != near) tapIcon->SetActive(near);
}

// A desktop click stands in for a tap, so it reaches as far as a tap does (the tap icon shows
// then) and not while the look is locked (hiding in a closet, reading, a cutscene).
void Item::OnMouseDown() {
    if (!pf::Input::isDesktopMode()) return;
    const PlayerController* hub = PlayerController::main.get();
    if (hub && hub->playerLookComponent && hub->playerLookComponent->lookLocked) return;
    // Exactly 3 m is out of reach here, and the icon's test is a strict less-than, so the two
    // agree at the edge.
    if (hub && hub->cameraTransform &&
        Distance(hub->cameraTransform->transform().position(), transform().position()) >= kTapRange)
        return;
    TouchItem();
}

void Item::TouchItem() {
    if (PlayerController::main && PlayerController::main->IsBusy()) return;
    if (isActive) PickupItem();
}

void Item::PlayOnUiChannel(const std::shared_ptr<pf::AudioClip>& clip) const {
    if (clip && AudioController::main) AudioController::main->PlaySoundOnChannel(clip, Channel::Ui);
}

void Item::UnlockVaultKeys() const {
    SaveState* save = SaveState::main.get();
    if (!save) return;
    if (isMajorKeySkull) save->UnlockKeySkull();
    if (isMajorKeyBook) save->UnlockKeyBook();
    if (isMajorKeySun) save->UnlockKeySun();
    if (isMajorKeyPillar) save->UnlockKeyPillar();
}

bool Item::PickupItem() {
    UiController* ui = UiController::ui.get();
    if (itemTutorialOnPickup && ui && ui->uiTutorialInventory) ui->uiTutorialInventory->SetActive(true);
    // If the pickup is then refused, OnPhysicsTick shows the icon again while the player is in
    // reach.
    if (tapIcon && tapIcon->activeSelf()) tapIcon->SetActive(false);
    PlayOnUiChannel(interactSound);
    UnlockVaultKeys();
    if (!addToInventory) return UseItem();
    // Store hides and records the item, so it must wait until a slot has taken it; otherwise a
    // refused item would vanish from the level.
    if (!Inventory::main || !Inventory::main->AddItem(this)) return false;
    Store();
    return true;
}

void Item::Store() {
    if (unlockScrapbookObject != -1) {
        UnlockScrapbookOnPickup();
        // Cleared so that dropping the item and picking it up again does not unlock the entry a
        // second time.
        unlockScrapbookObject = -1;
    }
    transform().SetPosition(pf::kVec3Zero);
    if (PlayerController::main) object().SetParent(&PlayerController::main->object());
    object().SetActive(false);
    if (SaveState::main) {
        // Recording comes before SaveGame, so the save made here already counts this item as
        // taken.
        SaveState::main->ItemStored(*this);
        if (saveOnPickup) SaveState::main->SaveGame();
    }
}

// Pages 0..7 are scrapbookUnlockedPage1..8; a page or an entry out of range unlocks nothing.
void Item::UnlockScrapbookOnPickup() { UnlockScrapbookEntry(unlockScrapbookPage, unlockScrapbookObject); }

bool Item::HandsBusy() {
    // While one hands sequence plays no other item is used (and none is used up).
    const HudWeaponController* hands =
        PlayerController::main ? PlayerController::main->hudWeaponController.get() : nullptr;
    return hands && hands->IsUsingItem();
}

void Item::StartHandsSequence() const {
    if (useType == UseItemType::Undefined || !PlayerController::main) return;
    if (HudWeaponController* hands = PlayerController::main->hudWeaponController.get()) hands->UseItemOfType(useType);
}

bool Item::UseItem() {
    // Refusing before any sound or effect means that a false result has changed nothing here, so
    // the item can be kept and tried again.
    if (!canBeUsed || HandsBusy()) return false;
    PlayOnUiChannel(useSound);
    if (activateOnUse) activateOnUse->UseItem();
    StartHandsSequence();
    // An item used at once on pickup never went through Store, so this is where it gets recorded.
    if (SaveState::main) SaveState::main->ItemStored(*this);
    if (!addToInventory) world().Destroy(object());
    return true;
}

std::string Item::UseItemMessage() const { return canBeUsed ? "Item Used" : "Cannot use this item..."; }

// Unparenting stops the item from moving with the player, and it is woken only once it is in
// place. isActive is untouched, so the item can be picked up again.
void Item::Drop(const pf::Vec3& position) {
    object().SetParent(nullptr);
    transform().SetPosition(position);
    object().SetActive(true);
}

// activitySet_ is left out because it is running state. An authored isActive counts only while
// startActive is true, since OnFirstTick otherwise puts the item to sleep.
void Item::DescribeFields(pf::FieldTable<Item>& t) {
    t.Field("itemName", &Item::itemName);
    t.Field("itemDescription", &Item::itemDescription);
    t.Field("itemNameTextIndex", &Item::itemNameTextIndex);
    t.Field("itemDescriptionTextIndex", &Item::itemDescriptionTextIndex);
    t.Field("itemIcon", &Item::itemIcon);
    t.Field("canBeDropped", &Item::canBeDropped);
    t.Field("addToInventory", &Item::addToInventory);
    t.Field("canBeUsed", &Item::canBeUsed);
    t.Field("interactSound", &Item::interactSound);
    t.Field("useSound", &Item::useSound);
    t.Field("saveOnPickup", &Item::saveOnPickup);
    t.Field("isMajorKeySkull", &Item::isMajorKeySkull);
    t.Field("isMajorKeyBook", &Item::isMajorKeyBook);
    t.Field("isMajorKeySun", &Item::isMajorKeySun);
    t.Field("isMajorKeyPillar", &Item::isMajorKeyPillar);
    t.Field("tapIcon", &Item::tapIcon);
    t.Field("itemTutorialOnPickup", &Item::itemTutorialOnPickup);
    t.Field("activateOnUse", &Item::activateOnUse);
    t.Field("startActive", &Item::startActive);
    t.Field("isActive", &Item::isActive);
    t.Field("useType", &Item::useType);
    t.Field("unlockScrapbookPage", &Item::unlockScrapbookPage);
    t.Field("unlockScrapbookObject", &Item::unlockScrapbookObject);
}

}  // namespace rv

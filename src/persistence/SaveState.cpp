/*
 * Keeps the story progress record in memory, stores it as one file and applies it to the objects
 * of a level. On the first tick two flags decide whether the save is deleted, loaded or left
 * alone, and a loaded record is handed to the player. Reports of stored items, used triggers,
 * changed interactives and unlocked keys alter only the record; SaveGame writes it out.
 * FinalizeLoadingOfData gives the record to the inventory and then restores the level, matching
 * objects to the record by UID.
 */
#include "persistence/SaveState.h"

#include <algorithm>

#include "core/Singleton.h"
#include "core/Tags.h"
#include "persistence/GPGSIds.h"
#include "persistence/OnlineGamesService.h"
#include "persistence/SavedInteractive.h"
#include "persistence/SavedInventory.h"
#include "persistence/SavedPlayer.h"
#include "persistence/SavedTrigger.h"
#include "persistence/UID.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/storage/DataFolder.h"

namespace rv {

pf::Ref<SaveState> SaveState::main;

void SaveState::OnCreate() { ClaimSingleton(main, this); }

void SaveState::OnFirstTick() {
    // Purging wins over loading: with both flags set the file is deleted and the player gets
    // neither callback.
    if (purgeOnStart) {
        ClearSave();
        return;
    }
    if (!loadGameStart) return;
    SavedPlayer* player = FindPlayer();
    // Without a file there is nothing to report: a continue without a save is a new story.
    if (!HasSave()) pf::Log::Info("No story save to continue; a new story starts");
    // HasSave is asked first because LoadGame logs a missing file as an error, which here is a
    // normal case. A file that cannot be read or decoded takes the same path as no file.
    if (!HasSave() || !LoadGame()) {
        if (player) player->NoSaveToContinue();
        return;
    }
    if (player) player->CollectedSaveData(coreGameData);
}

SavedPlayer* SaveState::FindPlayer() const { return world().FindComponent<SavedPlayer>(); }
SavedInventory* SaveState::FindInventory() const { return world().FindComponent<SavedInventory>(); }

bool SaveState::HasSave() const { return pf::DataFolder::Current().Exists(saveName); }

bool SaveState::LoadGame() {
    pf::DataFolder& folder = pf::DataFolder::Current();
    if (!folder.Exists(saveName)) {
        pf::Log::Error("No save data found!");
        return false;
    }
    auto bytes = folder.Read(saveName, kMaxSaveBytes);
    if (!bytes) return false;  // the read failure is logged
    std::string error;
    if (!DecodeRecord(*bytes, coreGameData, error)) {
        pf::Log::Error("The story save " + folder.PathOf(saveName) + " cannot be used (" + error +
                       "); treated as no save");
        return false;
    }
    // The storage box shows pages 0..7; a page outside them in a file shows its nearest.
    constexpr std::int32_t kLastStoragePage = static_cast<std::int32_t>(GameData::kStorageBoxSlots / 4) - 1;
    // Four slots make a page, so a stored page of 9 becomes 7 and -2 becomes 0.
    coreGameData.storageBoxPage = std::clamp(coreGameData.storageBoxPage, 0, kLastStoragePage);
    return true;
}

void SaveState::ClearSave() {
    if (HasSave()) pf::DataFolder::Current().Delete(saveName);
}

void SaveState::UpdateInventoryIntoData() {
    SavedInventory* inventory = FindInventory();
    // Without an inventory the record keeps the item names it already has.
    if (!inventory) return;
    for (std::size_t slot = 0; slot < GameData::kInventorySlots; ++slot) {
        std::optional<std::string> name = inventory->SavedItemName(slot);
        // An empty slot overwrites the recorded name too, so an item that has left the slot does
        // not come back on load.
        coreGameData.itemsInInventory[slot] = name ? RecordString(std::move(*name)) : RecordString();
    }
}

bool SaveState::SaveGame() {
    SavedPlayer* player = FindPlayer();
    // Checked before anything is changed, so a refusal leaves both the record and the file as they
    // were.
    if (player && player->RefusesSaving()) return false;
    // Unlike the vitals further down, the item names and the level go into the live record as
    // well, and stay there even if the write fails.
    UpdateInventoryIntoData();
    // Whoever asks for the save, the level to continue in is the one being played.
    if (pf::SceneManager::ActiveIndex() >= 0) coreGameData.currentLevel = pf::SceneManager::ActiveIndex();

    // The file gets the player's current vitals and place; the live record keeps the values of
    // the last load.
    GameData saved = coreGameData;
    // With no player in the world, the copy keeps the vitals and place already in the record.
    if (player) {
        saved.currentSanity = player->SavedSanity();
        saved.currentFortune = player->SavedFortune();
        const pf::Vec3 position = player->SavedPosition();
        const pf::Vec3 angles = player->SavedAngles();
        saved.playerX = position.x, saved.playerY = position.y, saved.playerZ = position.z;
        saved.playerAngleX = angles.x, saved.playerAngleY = angles.y, saved.playerAngleZ = angles.z;
    }
    const bool written = pf::DataFolder::Current().Write(saveName, EncodeRecord(saved));
    if (written) ++savesWritten_;
    return written;
}

namespace {

// The first empty (0) slot takes the id; a full list drops it.
template <std::size_t N>
void RecordId(std::array<std::int32_t, N>& list, std::int32_t id) {
    if (id == 0) return;  // id 0 would match every empty slot; its UID already reported it
    // Slots fill from the front without a duplicate check: reporting 7 twice into 5, 0, 0 gives 5,
    // 7, 7. Contains answers the same either way, but the repeat uses up a slot.
    for (std::int32_t& slot : list)
        if (slot == 0) {
            slot = id;
            return;
        }
}

// An id of 0 would match any unused slot, so callers rule it out first.
template <std::size_t N>
bool Contains(const std::array<std::int32_t, N>& list, std::int32_t id) {
    for (std::int32_t slot : list)
        if (slot == id) return true;
    return false;
}

}  // namespace

void SaveState::ItemStored(const pf::Component& item) { RecordId(coreGameData.itemsPickedUp, UID::IdOf(item)); }

void SaveState::TriggerUsed(const pf::Component& trigger) {
    RecordId(coreGameData.triggersUsed, UID::IdOf(trigger));
}

void SaveState::InteractiveStateChanged(const pf::Component& interactive) {
    const auto* saved = dynamic_cast<const SavedInteractive*>(&interactive);
    const std::int32_t id = UID::IdOf(interactive);
    if (!saved || id == 0) return;
    // These are parallel arrays: a slot's state belongs to the id at the same index, so the two
    // must change together. With ids 12, 30, 0, a change of 30 overwrites state 1, while a change
    // of 41 claims slot 2.
    auto& ids = coreGameData.interactiveUID;
    auto& states = coreGameData.interactiveState;
    std::size_t slot = 0;
    while (slot < ids.size() && ids[slot] != id) ++slot;
    if (slot == ids.size()) {  // not recorded yet: the first empty slot
        // An empty slot is looked for only once the whole list is known not to hold the id, which
        // keeps each object to a single slot.
        slot = 0;
        while (slot < ids.size() && ids[slot] != 0) ++slot;
        if (slot == ids.size()) return;  // full
        ids[slot] = id;
    }
    states[slot] = saved->SavedInteractiveState();
}

void SaveState::RestoreLevelState() {
    CheckItemCull();
    CheckInteractiveStates();
    CheckTriggers();
}

// Returns a separate list, so callers can destroy objects or change their state without doing so
// while walking the world's own list.
std::vector<pf::SceneObject*> SaveState::LevelObjectsTagged(const char* tag) const {
    // Every object of the level scene, active or not: a prop may reveal an item later. Never what
    // crosses loads (the player rig with its inventory and powerups).
    std::vector<pf::SceneObject*> found;
    for (const auto& object : world().objects())
        if (object->isAlive() && !object->isDestroyPending() && !object->keptAcrossLoads() && object->CompareTag(tag))
            found.push_back(object.get());
    return found;
}

// The level scene loads with its items in place, so those already picked up have to be removed
// again.
void SaveState::CheckItemCull() {
    for (pf::SceneObject* object : LevelObjectsTagged(Tags::kItem)) {
        const UID* uid = object->GetComponent<UID>();
        if (uid && uid->id != 0 && Contains(coreGameData.itemsPickedUp, uid->id)) world().Destroy(*object);
    }
}

void SaveState::CheckInteractiveStates() {
    const auto& ids = coreGameData.interactiveUID;
    for (pf::SceneObject* object : LevelObjectsTagged(Tags::kInteractive)) {
        SavedInteractive* interactive = object->GetComponent<SavedInteractive>();
        const UID* uid = object->GetComponent<UID>();
        if (!interactive || !uid || uid->id == 0) continue;
        // An interactive whose id is not recorded gets no SetState call and keeps the state the
        // scene gave it.
        for (std::size_t slot = 0; slot < ids.size(); ++slot)
            if (ids[slot] == uid->id) {
                interactive->SetState(coreGameData.interactiveState[slot]);
                break;
            }
    }
}

// A used trigger stays in the level and is only marked, whereas a picked-up item is destroyed.
void SaveState::CheckTriggers() {
    for (pf::SceneObject* object : LevelObjectsTagged(Tags::kTrigger)) {
        SavedTrigger* trigger = object->GetComponent<SavedTrigger>();
        const UID* uid = object->GetComponent<UID>();
        if (trigger && uid && uid->id != 0 && Contains(coreGameData.triggersUsed, uid->id)) trigger->MarkUsed();
    }
}

// Reads coreGameData without loading it, so the record must be filled beforehand. The level is
// restored even when there is no inventory.
void SaveState::FinalizeLoadingOfData() {
    if (SavedInventory* inventory = FindInventory()) inventory->CollectedSaveData(coreGameData);
    RestoreLevelState();
}

// The service hears only of a change to 1, so unlocking the same key twice does not add a second
// step to the four-step achievement. The state is set before the count, so the new key is
// included: with one key already at 1, the second makes 2 and turns double speed on.
void SaveState::UnlockKey(std::int32_t& state, const char* achievement) {
    if (state != 1) {
        OnlineGamesService& service = OnlineGamesService::Current();
        service.IncrementAchivement(GPGSIds::achievement_keys_to_the_house, 1);
        service.UnlockAchivement(achievement);
    }
    state = 1;
    if (GetKeyUnlockCount() > 1) coreGameData.ruvevaIsDoubleSpeed = 1;
}

void SaveState::UnlockKeySkull() { UnlockKey(coreGameData.keySkullState, GPGSIds::achievement_grave_digger); }
void SaveState::UnlockKeyBook() { UnlockKey(coreGameData.keyBookState, GPGSIds::achievement_orientation); }
void SaveState::UnlockKeySun() { UnlockKey(coreGameData.keySunState, GPGSIds::achievement_secret_passage); }
void SaveState::UnlockKeyPillar() { UnlockKey(coreGameData.keyPillarState, GPGSIds::achievement_kaboom); }

std::int32_t SaveState::GetKeyUnlockCount() const {
    const GameData& d = coreGameData;
    return (d.keySkullState == 1) + (d.keyBookState == 1) + (d.keySunState == 1) + (d.keyPillarState == 1);
}

// Accepts any non-zero state, while GetKeyUnlockCount counts only 1: states 1, 1, 2, 1 give true
// here but a count of 3.
bool SaveState::CanActivateSecretLetter() const {
    const GameData& d = coreGameData;
    return d.keySkullState != 0 && d.keyBookState != 0 && d.keySunState != 0 && d.keyPillarState != 0;
}

// After this, unlocking a key reports it to the service again, since UnlockKey finds a state other
// than 1. The double speed flag keeps its value.
void SaveState::ResetKeyStatus() {
    coreGameData.keySkullState = 0;
    coreGameData.keyBookState = 0;
    coreGameData.keySunState = 0;
    coreGameData.keyPillarState = 0;
}

void SaveState::UnlockTablet() { coreGameData.tabletUnlocked = 1; }

void SaveState::DescribeFields(pf::FieldTable<SaveState>& t) {
    t.Field("saveName", &SaveState::saveName);
    t.Field("saveNameLight", &SaveState::saveNameLight);
    t.Field("loadGameStart", &SaveState::loadGameStart);
    t.Field("purgeOnStart", &SaveState::purgeOnStart);
}

}  // namespace rv

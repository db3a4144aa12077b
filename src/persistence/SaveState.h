#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/format/GameData.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

class SavedInventory;
class SavedPlayer;

// The story save: owns the live record (coreGameData), which every subsystem writes into as
// lasting state changes; writes it to "<data folder>/gamesave.dat" at the save moments, reads
// it back to continue, and applies the recorded world changes to a level when it is entered.
// The first SaveState becomes main.
//
// A damaged or foreign save file is refused with an error line and treated as no save: the live
// record stays as it was. A failed write keeps the previous file.
class SaveState : public pf::Component {
public:
    using GameData = rv::GameData;
    static constexpr std::size_t kMaxSaveBytes = GameData::kMaxFileBytes;

    static pf::Ref<SaveState> main;

    std::string saveName = "/gamesave.dat";
    std::string saveNameLight = "/gamesave_ext.dat";  // the score file; not touched here
    GameData coreGameData;
    bool loadGameStart = true;
    bool purgeOnStart = false;

    bool HasSave() const;
    // Replaces the live record with the file's; false (with an error line) when there is no
    // save or it cannot be read.
    bool LoadGame();
    void ClearSave();
    // Writes the live record with the player's current vitals and place; nothing during the
    // endgame. True when the file was written.
    bool SaveGame();
    // How many story saves this process has written: a save shows as a prompt that another
    // prompt (a sanity warning) can hide, so the autoplay bot counts the files instead.
    static std::uint64_t SavesWritten() { return savesWritten_; }
    void UpdateInventoryIntoData();

    // Record a world change of an item, trigger or interactive object (by its UID).
    void ItemStored(const pf::Component& item);
    void TriggerUsed(const pf::Component& trigger);
    // `interactive` implements SavedInteractive; its current state code is recorded.
    void InteractiveStateChanged(const pf::Component& interactive);

    void RestoreLevelState();
    void CheckItemCull();
    void CheckInteractiveStates();
    void CheckTriggers();
    void FinalizeLoadingOfData();

    void UnlockKeySkull();
    void UnlockKeyBook();
    void UnlockKeySun();
    void UnlockKeyPillar();
    std::int32_t GetKeyUnlockCount() const;
    bool CanActivateSecretLetter() const;
    void ResetKeyStatus();
    void UnlockTablet();

    // The player rig and inventory of the running scene, if any.
    SavedPlayer* FindPlayer() const;
    SavedInventory* FindInventory() const;

    static void DescribeFields(pf::FieldTable<SaveState>& t);

private:
    static inline std::uint64_t savesWritten_ = 0;

protected:
    void OnCreate() override;
    void OnFirstTick() override;

private:
    std::vector<pf::SceneObject*> LevelObjectsTagged(const char* tag) const;
    void UnlockKey(std::int32_t& state, const char* achievement);
};

}  // namespace rv

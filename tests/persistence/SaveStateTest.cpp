/*
 * Drives the SaveState component through saving, loading, clearing, recording world changes,
 * restoring a level and unlocking keys. Most tests build a SaveScene, set the live record or the
 * doubles by hand, call one or a few SaveState methods, and then check the record, the decoded
 * file, the captured log or the recorded service calls. The tests about the first tick build their
 * own runtimes instead, because SaveScene switches the load at start off. Objects culled by a
 * restore are destroyed at the end of a frame, so those tests run one frame before checking their
 * references.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Tags.h"
#include "persistence/GPGSIds.h"
#include "persistence/SaveState.h"
#include "persistence/UID.h"
#include "persistence/format/Fixtures.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FaultyFileSystem.h"
#include "SaveTestDoubles.h"

namespace rv {
namespace {

using testutil::SaveEnvironment;

// The member order matters: env comes first, so the test folder and service are current before the
// runtime exists and stay current until the runtime and its components are destroyed.
struct SaveScene {
    SaveEnvironment env;
    pf::Runtime rt;
    SaveState* save = nullptr;

    SaveScene() {
        auto& o = rt.world().CreateObject("Save");
        save = &o.AddComponent<SaveState>();
        // With the default value the first frame would continue from the save or start a new
        // story. Tests that run a frame after filling the record by hand need that step out of the
        // way.
        save->loadGameStart = false;
    }
    // An object with a UID and the given tag.
    pf::SceneObject& Tagged(const char* name, const char* tag, std::int32_t id) {
        pf::SceneObject& o = rt.world().CreateObject(name);
        o.SetTag(tag);
        // The id is set before any frame runs, so the first-tick check for an id of 0 sees the
        // value given here. The world owns the object; callers that expect it to be destroyed hold
        // a pf::Ref instead of this reference.
        o.AddComponent<UID>().id = id;
        return o;
    }
    // Decodes the bytes on disk afresh, so a test can tell what was written from what the live
    // record holds. EXPECT is used because ASSERT cannot return from a function with a result; the
    // check on bytes comes first so that a missing file is reported and not dereferenced.
    GameData ReadFile() {
        GameData d;
        std::string error;
        auto bytes = env.folder.Read("/gamesave.dat");
        EXPECT_TRUE(bytes && DecodeRecord(*bytes, d, error)) << error;
        return d;
    }
};

// No frame is run: main is already set when AddComponent returns, and adding a second component
// does not take it over.
TEST(SaveState, the_first_save_state_becomes_main) {
    SaveScene s;
    EXPECT_EQ(SaveState::main.get(), s.save);
    auto& second = s.rt.world().CreateObject("Other").AddComponent<SaveState>();
    EXPECT_EQ(SaveState::main.get(), s.save);
    EXPECT_NE(&second, s.save);
}

// The level of 7 differs from the default of 0, so a load that reset the record before finding no
// file would show.
TEST(SaveState, loading_without_a_file_logs_and_keeps_the_live_record) {
    SaveScene s;
    s.save->coreGameData.currentLevel = 7;
    pf::LogCapture cap;
    EXPECT_FALSE(s.save->HasSave());
    EXPECT_FALSE(s.save->LoadGame());
    EXPECT_TRUE(cap.ContainsError("No save data found!"));
    EXPECT_EQ(s.save->coreGameData.currentLevel, 7);
}

TEST(SaveState, a_save_writes_the_players_vitals_and_place_but_the_live_record_keeps_its_own) {
    SaveScene s;
    auto& rig = s.rt.world().CreateObject("Player");
    auto& player = rig.AddComponent<testutil::TestPlayer>();
    auto& inventory = rig.AddComponent<testutil::TestInventory>();
    player.sanity = 54.25f;
    player.fortune = 1234;
    rig.transform().SetPosition({-12.375f, 1.08f, 33.6f});
    rig.transform().SetEulerAngles({0.0f, 271.35f, 0.0f});
    inventory.items[0] = "Key_Basement";
    inventory.items[2] = "Battery";
    // No scene is made active in this test, so the level set by hand reaches the file. With an
    // active scene its index is written instead, as a later test shows with 42.
    s.save->coreGameData.currentLevel = 5;
    // Slot 7 of the inventory is empty, so the save has to overwrite this name with none. Copying
    // only the filled slots would leave it in the file.
    s.save->coreGameData.itemsInInventory[7] = "stale";

    ASSERT_TRUE(s.save->SaveGame());
    EXPECT_TRUE(s.save->HasSave());
    GameData file = s.ReadFile();
    // 54.25 has an exact binary form, so it can be compared for equality. The position and angle
    // go through the transform and get a tolerance.
    EXPECT_EQ(file.currentSanity, 54.25f);
    EXPECT_EQ(file.currentFortune, 1234);
    EXPECT_EQ(file.currentLevel, 5);
    EXPECT_NEAR(file.playerX, -12.375f, 1e-5f);
    EXPECT_NEAR(file.playerY, 1.08f, 1e-5f);
    EXPECT_NEAR(file.playerZ, 33.6f, 1e-5f);
    EXPECT_NEAR(file.playerAngleY, 271.35f, 1e-3f);
    EXPECT_EQ(file.itemsInInventory[0], "Key_Basement");
    EXPECT_TRUE(file.itemsInInventory[1].isNone());
    EXPECT_EQ(file.itemsInInventory[2], "Battery");
    EXPECT_TRUE(file.itemsInInventory[7].isNone()) << "empty slots are written as none";

    // The live record took the inventory names but not the vitals or the place.
    EXPECT_EQ(s.save->coreGameData.itemsInInventory[0], "Key_Basement");
    // The vitals and place go only into the record that is written. Code that reads them from the
    // live record after a save still gets the old values, here the defaults.
    EXPECT_EQ(s.save->coreGameData.currentSanity, 0.0f);
    EXPECT_EQ(s.save->coreGameData.currentFortune, 0);
    EXPECT_EQ(s.save->coreGameData.playerX, 0.0f);

    // Empties the live record first, so the values checked below can only have come from the file.
    s.save->coreGameData = GameData();
    ASSERT_TRUE(s.save->LoadGame());
    EXPECT_EQ(s.save->coreGameData.currentFortune, 1234);
    EXPECT_EQ(s.save->coreGameData.itemsInInventory[2], "Battery");
}

TEST(SaveState, no_save_is_written_during_the_endgame) {
    SaveScene s;
    auto& player = s.rt.world().CreateObject("Player").AddComponent<testutil::TestPlayer>();
    ASSERT_TRUE(s.save->SaveGame());
    // The save made before the endgame gives bytes to compare with. The fortune is then changed to
    // 999, so a write that slipped through would alter the file as well as the return value.
    const auto before = s.env.folder.Read("/gamesave.dat");
    player.isEndgame = true;
    player.fortune = 999;
    EXPECT_FALSE(s.save->SaveGame());
    EXPECT_EQ(s.env.folder.Read("/gamesave.dat"), before);
}

// HasSave tells only that a file is there, not that it can be read, so it stays true for each
// refused file while LoadGame returns false. The marks in the record, level 7 and the Crowbar,
// must survive each attempt, which means that decoding may not write into the live record before
// the whole file is accepted.
TEST(SaveState, a_refused_file_is_no_save_and_leaves_the_live_record_unchanged) {
    SaveScene s;
    s.save->coreGameData.currentLevel = 7;
    s.save->coreGameData.itemsInStorageBox[3] = "Crowbar";
    const std::string dir = testutil::NrbfFixtureDir();
    // DatFiles throws when it finds nothing, so the loop cannot pass by running over an empty
    // list.
    std::vector<std::string> refused = testutil::DatFiles(dir + "/invalid");
    refused.push_back(dir + "/gamedatalight-typical.dat");  // the score file is not a story save
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        std::vector<std::uint8_t> bytes = testutil::ReadBytes(path);
        ASSERT_TRUE(s.env.folder.Write("/gamesave.dat", bytes));
        pf::LogCapture cap;
        EXPECT_TRUE(s.save->HasSave());
        EXPECT_FALSE(s.save->LoadGame());
        // One refusal gives exactly one log line; a second message from a lower layer would fail
        // here.
        EXPECT_EQ(cap.Lines().size(), 1u);
        EXPECT_TRUE(cap.ContainsError("cannot be used"));
        EXPECT_EQ(s.save->coreGameData.currentLevel, 7);
        EXPECT_EQ(s.save->coreGameData.itemsInStorageBox[3], "Crowbar");
    }
    // A good file after all the refused ones shows that earlier failures do not block a later
    // load. It also replaces both marks: level 7 becomes 5 and the Crowbar in slot 3 becomes
    // Key_Basement.
    ASSERT_TRUE(s.env.folder.Write("/gamesave.dat", testutil::ReadBytes(dir + "/gamedata-typical.dat")));
    ASSERT_TRUE(s.save->LoadGame());
    EXPECT_EQ(s.save->coreGameData.currentLevel, 5);
    EXPECT_EQ(s.save->coreGameData.itemsInStorageBox[3], "Key_Basement");
}

TEST(SaveState, clear_save_deletes_the_file_and_a_failed_save_keeps_the_old_one) {
    testutil::FaultyFileSystem fs;
    SaveScene s;
    // This folder uses the same temporary path but sends its file operations through fs. It has to
    // be made current after SaveScene, whose environment installs its own folder, and SaveState
    // picks it up although it was created earlier.
    pf::DataFolder faulty(s.env.temp.path(), fs);
    pf::DataFolder* previous = pf::DataFolder::SetCurrent(&faulty);
    s.save->coreGameData.currentLevel = 3;
    ASSERT_TRUE(s.save->SaveGame());
    const auto before = faulty.Read("/gamesave.dat");

    s.save->coreGameData.currentLevel = 4;
    // With the rename step failing, the save of level 4 must return false and leave the bytes of
    // level 3 in place.
    fs.failAt = testutil::FaultyFileSystem::Step::Rename;
    pf::LogCapture cap;
    EXPECT_FALSE(s.save->SaveGame());
    EXPECT_TRUE(cap.ContainsError("previous file is kept"));
    EXPECT_EQ(faulty.Read("/gamesave.dat"), before);

    s.save->ClearSave();
    EXPECT_FALSE(s.save->HasSave());
    s.save->ClearSave();  // nothing to delete: no error
    // The faulty folder is destroyed before the scene, so the current pointer must leave it while
    // it is still alive.
    pf::DataFolder::SetCurrent(previous);
}

TEST(SaveState, world_changes_fill_the_first_empty_slot_and_full_lists_drop_silently) {
    SaveScene s;
    // A reference to the live record, so each check below sees what the calls have just changed.
    GameData& d = s.save->coreGameData;
    auto& key = s.Tagged("Key", Tags::kItem, 1001).AddComponent<testutil::TestInteractive>();
    auto& trigger = s.Tagged("Trigger", Tags::kTrigger, 501).AddComponent<testutil::TestTrigger>();
    auto& door = s.Tagged("Door", Tags::kInteractive, 3001).AddComponent<testutil::TestInteractive>();
    auto& drawer = s.Tagged("Drawer", Tags::kInteractive, 3002).AddComponent<testutil::TestInteractive>();
    // Two ways of having no id: no UID component at all, and a UID whose id is 0. Zero also marks
    // an empty slot, so neither may be recorded.
    auto& noUid = s.rt.world().CreateObject("Loose").AddComponent<testutil::TestInteractive>();
    auto& zeroUid = s.Tagged("Zero", Tags::kInteractive, 0).AddComponent<testutil::TestInteractive>();

    s.save->ItemStored(key);
    s.save->ItemStored(key);  // taken out by use and stored again: recorded twice
    s.save->TriggerUsed(trigger);
    door.interactiveState = 2;
    // The state is read from the object at the time of the call. The door takes slot 0 with state
    // 2, the drawer slot 1 with state 1, and the door's second call finds 3001 in slot 0 and sets
    // it to 3 without using slot 2.
    s.save->InteractiveStateChanged(door);
    drawer.interactiveState = 1;
    s.save->InteractiveStateChanged(drawer);
    door.interactiveState = 3;
    s.save->InteractiveStateChanged(door);  // same slot, new state
    s.save->InteractiveStateChanged(noUid);
    s.save->InteractiveStateChanged(zeroUid);
    s.save->ItemStored(noUid);

    EXPECT_EQ(d.itemsPickedUp[0], 1001);
    EXPECT_EQ(d.itemsPickedUp[1], 1001);
    EXPECT_EQ(d.itemsPickedUp[2], 0);
    EXPECT_EQ(d.triggersUsed[0], 501);
    EXPECT_EQ(d.interactiveUID[0], 3001);
    EXPECT_EQ(d.interactiveState[0], 3);
    EXPECT_EQ(d.interactiveUID[1], 3002);
    EXPECT_EQ(d.interactiveState[1], 1);
    EXPECT_EQ(d.interactiveUID[2], 0);
    EXPECT_EQ(d.interactiveState[2], 0) << "objects without an id record nothing";

    // Any value other than 0 makes a slot taken, so filling with 7 leaves no room in either list.
    d.itemsPickedUp.fill(7);
    d.triggersUsed.fill(7);
    // The ids run upward from 10000, so no slot is empty and none matches the door's 3001. The
    // door can then neither update an entry nor add one.
    for (std::size_t i = 0; i < d.interactiveUID.size(); ++i) d.interactiveUID[i] = 10000 + static_cast<int>(i);
    // This has to be a copy, not a reference, to hold the lists as they were before the three
    // calls.
    const GameData full = d;
    s.save->ItemStored(key);
    s.save->TriggerUsed(trigger);
    s.save->InteractiveStateChanged(door);
    EXPECT_EQ(d.itemsPickedUp, full.itemsPickedUp);
    EXPECT_EQ(d.triggersUsed, full.triggersUsed);
    EXPECT_EQ(d.interactiveUID, full.interactiveUID);
    EXPECT_EQ(d.interactiveState, full.interactiveState);
}

TEST(SaveState, restore_culls_taken_items_sets_recorded_states_and_quiets_fired_triggers) {
    SaveScene s;
    GameData& d = s.save->coreGameData;
    d.itemsPickedUp[0] = 1001;
    d.interactiveUID[0] = 3001, d.interactiveState[0] = 2;
    d.interactiveUID[1] = 3001, d.interactiveState[1] = 9;  // only the first match counts
    // Slots 0 to 2 are empty here, so the search has to go on past zeros to find the fired
    // trigger.
    d.triggersUsed[3] = 501;
    pf::Ref<pf::SceneObject> taken(s.Tagged("Taken", Tags::kItem, 1001));
    pf::Ref<pf::SceneObject> kept(s.Tagged("Kept", Tags::kItem, 1002));
    pf::Ref<pf::SceneObject> zeroItem(s.Tagged("ZeroItem", Tags::kItem, 0));
    // Has the id of a taken item but not the item tag, so it shows that the id alone does not cull
    // an object.
    pf::Ref<pf::SceneObject> untagged(s.Tagged("Untagged", "Untagged", 1001));
    auto& door = s.Tagged("Door", Tags::kInteractive, 3001).AddComponent<testutil::TestInteractive>();
    auto& other = s.Tagged("Other", Tags::kInteractive, 3002).AddComponent<testutil::TestInteractive>();
    auto& zero = s.Tagged("Zero", Tags::kInteractive, 0).AddComponent<testutil::TestInteractive>();
    auto& fired = s.Tagged("Fired", Tags::kTrigger, 501).AddComponent<testutil::TestTrigger>();
    auto& fresh = s.Tagged("Fresh", Tags::kTrigger, 502).AddComponent<testutil::TestTrigger>();

    s.save->RestoreLevelState();
    s.rt.Frame(1.0 / 60);  // destroys happen at the end of the frame

    EXPECT_FALSE(taken);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(zeroItem) << "id 0 matches empty slots, so it is never culled";
    EXPECT_TRUE(untagged);
    // The list holds one entry, so SetState was called once with 2 and the second record for 3001,
    // state 9, was not applied after it.
    EXPECT_EQ(door.restoredTo, std::vector<std::int32_t>{2});
    EXPECT_TRUE(other.restoredTo.empty());
    EXPECT_TRUE(zero.restoredTo.empty());
    EXPECT_TRUE(fired.used);
    EXPECT_FALSE(fresh.used);
}

TEST(SaveState, restore_reaches_hidden_level_objects_but_never_what_crosses_loads) {
    SaveScene s;
    GameData& d = s.save->coreGameData;
    d.itemsPickedUp[0] = 1001, d.itemsPickedUp[1] = 1002;
    d.interactiveUID[0] = 3001, d.interactiveState[0] = 2;
    d.triggersUsed[0] = 501;
    // A grave that reveals the vault key later: the key sits inactive under it.
    pf::SceneObject& grave = s.rt.world().CreateObject("Grave");
    pf::Ref<pf::SceneObject> key(s.Tagged("Vault Key", Tags::kItem, 1001));
    key->SetParent(&grave);
    // The key is hidden through its parent, while the door and trigger below are switched off
    // themselves. The restore has to find objects hidden in either way.
    grave.SetActive(false);
    auto& hiddenDoor = s.Tagged("Hidden Door", Tags::kInteractive, 3001).AddComponent<testutil::TestInteractive>();
    hiddenDoor.object().SetActive(false);
    auto& hiddenTrigger = s.Tagged("Hidden Trigger", Tags::kTrigger, 501).AddComponent<testutil::TestTrigger>();
    hiddenTrigger.object().SetActive(false);
    // The same item carried in the rig (kept across loads) is not the level's to cull.
    pf::SceneObject& rig = s.rt.world().CreateObject("Rig");
    pf::Ref<pf::SceneObject> carried(s.Tagged("Carried", Tags::kItem, 1002));
    carried->SetParent(&rig);
    // Item 1002 is in the picked-up list and has the item tag, so only being under a kept object
    // spares it. The keeping is set on the rig and has to cover its children.
    s.rt.world().KeepAcrossLoads(rig);

    s.save->RestoreLevelState();
    s.rt.Frame(1.0 / 60);

    EXPECT_FALSE(key) << "a taken item stays taken though a prop still hides it";
    EXPECT_EQ(hiddenDoor.restoredTo, std::vector<std::int32_t>{2});
    EXPECT_TRUE(hiddenTrigger.used);
    EXPECT_TRUE(carried);
}

TEST(SaveState, every_save_names_the_level_being_played) {
    SaveScene s;
    s.rt.scenes().SetActive(42);
    // Starts from 0, so 42 can only come from the active scene. Unlike the vitals, the level is
    // also put into the live record.
    s.save->coreGameData.currentLevel = 0;
    ASSERT_TRUE(s.save->SaveGame());
    EXPECT_EQ(s.ReadFile().currentLevel, 42);
    EXPECT_EQ(s.save->coreGameData.currentLevel, 42);
}

TEST(SaveState, first_tick_continues_from_the_save_or_purges_it) {
    // One environment serves all four blocks, and their order matters: the first continues from
    // the file, the second purges it, the third therefore finds none, and the fourth writes an
    // unreadable one. Each block has its own runtime, so each gets a first tick.
    SaveEnvironment env;
    GameData saved;
    saved.currentLevel = 5;
    saved.tabletUnlocked = 1;
    ASSERT_TRUE(env.folder.Write("/gamesave.dat", EncodeRecord(saved)));
    {
        pf::Runtime rt;
        auto& player = rt.world().CreateObject("Player").AddComponent<testutil::TestPlayer>();
        auto& save = rt.world().CreateObject("Save").AddComponent<SaveState>();
        rt.Frame(1.0 / 60);
        EXPECT_EQ(save.coreGameData.currentLevel, 5);
        // The size must be certain before the next line reads element 0, so this check stops the
        // test when it fails.
        ASSERT_EQ(player.collected.size(), 1u);
        EXPECT_EQ(player.collected[0].tabletUnlocked, 1);
    }
    {
        pf::Runtime rt;
        auto& player = rt.world().CreateObject("Player").AddComponent<testutil::TestPlayer>();
        auto& save = rt.world().CreateObject("Save").AddComponent<SaveState>();
        save.purgeOnStart = true;
        rt.Frame(1.0 / 60);
        EXPECT_FALSE(save.HasSave());
        // The file still held level 5 when this runtime started, so 0 shows that the purge came
        // instead of a load.
        EXPECT_EQ(save.coreGameData.currentLevel, 0);
        EXPECT_TRUE(player.collected.empty());
    }
    {
        pf::Runtime rt;
        auto& player = rt.world().CreateObject("Player").AddComponent<testutil::TestPlayer>();
        rt.world().CreateObject("Save").AddComponent<SaveState>();
        pf::LogCapture cap;
        rt.Frame(1.0 / 60);
        EXPECT_FALSE(cap.ContainsError("No save data found!")) << "a continue without a save is a new story";
        EXPECT_TRUE(player.collected.empty());
        EXPECT_EQ(player.noSaveCalls, 1);
    }
    {
        // A save that cannot be read also starts a new story.
        ASSERT_TRUE(env.folder.Write("/gamesave.dat", std::vector<std::uint8_t>{1, 2, 3}));
        pf::Runtime rt;
        auto& player = rt.world().CreateObject("Player").AddComponent<testutil::TestPlayer>();
        rt.world().CreateObject("Save").AddComponent<SaveState>();
        rt.Frame(1.0 / 60);
        EXPECT_TRUE(player.collected.empty());
        EXPECT_EQ(player.noSaveCalls, 1);
    }
}

TEST(SaveState, finalizing_a_load_rebuilds_the_inventory_then_restores_the_level) {
    SaveScene s;
    auto& inventory = s.rt.world().CreateObject("Inventory").AddComponent<testutil::TestInventory>();
    s.save->coreGameData.itemsPickedUp[0] = 1001;
    pf::Ref<pf::SceneObject> taken(s.Tagged("Taken", Tags::kItem, 1001));
    // Called by hand because the scene does no load at start. It works from the live record alone,
    // as no file was written.
    s.save->FinalizeLoadingOfData();
    s.rt.Frame(1.0 / 60);
    EXPECT_EQ(inventory.collectedCalls, 1);
    EXPECT_FALSE(taken);
}

// Follows the key states from 0 through all four unlocks, a reset, and values other than 0 and 1.
// A report depends on the state before the call: a key already at 1 is silent, any other state
// tested here is reported.
TEST(SaveState, vault_keys_report_their_achievements_once_and_double_the_ruveva_from_the_second) {
    SaveScene s;
    GameData& d = s.save->coreGameData;
    auto& calls = s.env.service;
    using Call = RecordingOnlineGamesService::Call;

    s.save->UnlockKeySkull();
    EXPECT_EQ(d.keySkullState, 1);
    EXPECT_EQ(d.ruvevaIsDoubleSpeed, 0);
    EXPECT_EQ(calls.calls(), (std::vector<Call>{{Call::Kind::Increment, GPGSIds::achievement_keys_to_the_house, 1},
                                                {Call::Kind::Unlock, GPGSIds::achievement_grave_digger, 100}}));
    s.save->UnlockKeySkull();  // already 1: no second report
    EXPECT_EQ(calls.calls().size(), 2u);
    EXPECT_EQ(s.save->GetKeyUnlockCount(), 1);

    s.save->UnlockKeySun();
    // The first key left this at 0 and the second sets it. It is stored by itself and not worked
    // out from the count, which is why the reset below does not clear it.
    EXPECT_EQ(d.ruvevaIsDoubleSpeed, 1);
    s.save->UnlockKeyBook();
    // Three of the four keys are unlocked here, one short of what the letter needs.
    EXPECT_FALSE(s.save->CanActivateSecretLetter());
    s.save->UnlockKeyPillar();
    EXPECT_TRUE(s.save->CanActivateSecretLetter());
    EXPECT_EQ(s.save->GetKeyUnlockCount(), 4);
    EXPECT_EQ(calls.SumIncrements(GPGSIds::achievement_keys_to_the_house), 4);
    for (const char* id : {GPGSIds::achievement_grave_digger, GPGSIds::achievement_orientation,
                           GPGSIds::achievement_secret_passage, GPGSIds::achievement_kaboom})
        EXPECT_EQ(calls.CountUnlocks(id), 1) << id;

    s.save->ResetKeyStatus();
    EXPECT_EQ(s.save->GetKeyUnlockCount(), 0);
    EXPECT_EQ(d.ruvevaIsDoubleSpeed, 1) << "the Ruveva stays fast";

    // A state other than 1 counts as unlocked for the letter but not in the count, and is
    // reported again when the key is unlocked.
    d.keySkullState = -1, d.keyBookState = 2, d.keySunState = 1, d.keyPillarState = 1;
    EXPECT_TRUE(s.save->CanActivateSecretLetter());
    // Of the states -1, 2, 1 and 1, all differ from 0, which is enough for the letter, but only
    // two equal 1, so the count is 2.
    EXPECT_EQ(s.save->GetKeyUnlockCount(), 2);
    // Drops the earlier reports, so the single unlock counted below is the new one made from state
    // -1.
    calls.Clear();
    s.save->UnlockKeySkull();
    EXPECT_EQ(calls.CountUnlocks(GPGSIds::achievement_grave_digger), 1);

    s.save->UnlockTablet();
    EXPECT_EQ(d.tabletUnlocked, 1);
}

TEST(UID, an_id_of_zero_is_reported_with_the_objects_name_on_first_tick) {
    pf::Runtime rt;
    rt.world().CreateObject("Drawer 3").AddComponent<UID>();
    // A valid id in the same frame: the single log line below shows that only the drawer is
    // reported.
    rt.world().CreateObject("Door 1").AddComponent<UID>().id = 3001;
    pf::LogCapture cap;
    rt.Frame(1.0 / 60);
    EXPECT_EQ(cap.Lines().size(), 1u);
    EXPECT_TRUE(cap.ContainsError("NO UID ON OBJECT: Drawer 3"));
    EXPECT_EQ(UID::IdOf(*rt.world().Find("Door 1")->GetComponent<UID>()), 3001);
}

// The storage box shows pages 0..7: a file from elsewhere with another page shows its nearest.
TEST(SaveState, a_loaded_storage_page_is_kept_inside_the_eight_pages) {
    SaveScene s;
    for (const auto& [page, shown] : {std::pair{-1, 0}, std::pair{3, 3}, std::pair{8, 7}, std::pair{1000000, 7}}) {
        GameData file;
        file.storageBoxPage = page;
        // Encodes the record directly, without SaveGame, so the limit is tested on the way in: -1
        // loads as 0, 3 stays 3, and both 8 and 1000000 load as 7.
        ASSERT_TRUE(s.env.folder.Write("/gamesave.dat", EncodeRecord(file)));
        ASSERT_TRUE(s.save->LoadGame());
        EXPECT_EQ(s.save->coreGameData.storageBoxPage, shown) << page;
    }
}

}  // namespace
}  // namespace rv

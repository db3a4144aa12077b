/*
 * Checks which moments write the save file and what each of them puts into it. The file takes
 * vitals and place from the player at that moment, while the record in SaveState gathers taken
 * items and door states between saves and is applied again when a level is entered. Arrive runs a
 * whole plain level change, so the save made on arrival is part of every test that uses it. The
 * remaining tests cover saving from inside a closet, the modes in which saving is refused, and a
 * return to a level that was changed earlier.
 */
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "hud/UiController.h"
#include "items/Item.h"
#include "menus/GameMode.h"
#include "persistence/UID.h"
#include "platform/object/World.h"
#include "platform/ui/Text.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"
#include "world/Door.h"
#include "world/InteractiveCloset.h"
#include "world/InteractiveSaveGame.h"

namespace rv {
namespace {

using testutil::LevelWorld;

constexpr int kCellar = 94;
constexpr int kAttic = 95;
constexpr std::int32_t kCellarKey = 94001;
constexpr std::int32_t kCellarDoor = 94101;

// Yields null when no object carries the name. Callers that dereference the result at once rely on
// the loaded scene holding that object.
template <class T>
T* Find(LevelWorld& w, const char* name) {
    pf::SceneObject* o = w.rt.world().Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// ASSERT_GT can only be used in a function returning void. When it fails it ends this helper
// alone, and the calling test goes on.
void Arrive(LevelWorld& w, int level, int spawn) {
    w.Player().LoadLevel(level, spawn, PlayerController::kTransitionBasic);
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == level; }), 0.0);
    w.Run(0.1);
}

// What each save moment writes: the player's vitals and place of that moment, the inventory's
// names, the world changes recorded so far, and always the level being played.
TEST(SaveMoment, pickup_arrival_and_tape_recorder_each_write_the_moment_and_the_level_being_played) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    PlayerVitals& vitals = *w.Player().playerVitalsComponent;
    vitals.currentSanity = 61.5f;
    vitals.currentFortune = 300;

    // A pickup that saves: the key is already recorded and in the inventory.
    Item& key = *Find<Item>(w, "Cellar Key");
    key.saveOnPickup = true;
    // The touch saves before it returns: the file is read next, with no frame run in between.
    key.TouchItem();
    GameData file = w.SavedFile();
    EXPECT_EQ(file.currentLevel, kCellar);
    EXPECT_EQ(file.itemsPickedUp[0], kCellarKey);
    EXPECT_EQ(file.itemsInInventory[0], "Key_Cellar");
    EXPECT_FLOAT_EQ(file.currentSanity, 61.5f);
    EXPECT_EQ(file.currentFortune, 300);
    EXPECT_NEAR(file.playerZ, -1.5f, 0.01f);

    // Arrival: placed first, then saved.
    Arrive(w, kAttic, 0);
    file = w.SavedFile();
    EXPECT_EQ(file.currentLevel, kAttic);
    EXPECT_NEAR(file.playerZ, -2.6f, 0.01f);
    EXPECT_NEAR(file.playerAngleY, 0.0f, 0.01f);
    EXPECT_EQ(file.itemsInInventory[0], "Key_Cellar");
    // The pickup's file held a sanity of 61.5 while this record still reads 0, so a save does not
    // copy the player's vitals back into it. Current vitals have to be read from the player.
    EXPECT_EQ(SaveState::main->coreGameData.currentSanity, 0.0f) << "the live record keeps the last load's vitals";

    // The attic's tape recorder, with the player moved on.
    w.Player().transform().SetPosition(pf::Vec3(2.5f, 0.9f, 0.5f));
    Find<InteractiveSaveGame>(w, "Tape Recorder")->TouchInteractive();
    file = w.SavedFile();
    EXPECT_EQ(file.currentLevel, kAttic);
    EXPECT_NEAR(file.playerX, 2.5f, 0.01f);
    EXPECT_EQ(UiController::ui->uiGenericPrompt->text(), "Game Saved...");
}

TEST(SaveMoment, a_save_in_a_closet_keeps_its_way_out) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    pf::SceneObject& exit = w.rt.world().CreateObject("Closet Exit");
    exit.transform().SetPosition(pf::Vec3(-2.0f, 0.9f, 1.0f));
    exit.transform().SetEulerAngles(pf::Vec3(0.0f, 90.0f, 0.0f));
    auto& closet = w.rt.world().CreateObject("Closet").AddComponent<InteractiveCloset>();
    closet.playerPosExit = pf::Ref<pf::SceneObject>(&exit);
    w.Player().currentCloset = pf::Ref<InteractiveCloset>(&closet);
    w.Player().transform().SetPosition(pf::Vec3(-3.5f, 0.9f, 1.0f));  // inside
    // While currentCloset is set, the save takes place and heading from the closet's exit object:
    // x is written as -2.0 although the player stands at -3.5, and the angle is the exit's 90.
    ASSERT_TRUE(SaveState::main->SaveGame());
    const GameData file = w.SavedFile();
    EXPECT_NEAR(file.playerX, -2.0f, 0.01f);
    EXPECT_NEAR(file.playerAngleY, 90.0f, 0.01f);
}

TEST(SaveMoment, the_endgame_and_the_pages_maps_write_no_save_while_the_rest_goes_on) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    // The flag must be set before the journey, since the arrival is what would write the file. No
    // earlier step of this test saves, so the file must not exist at all.
    w.Player().isEndgame = true;
    Arrive(w, kAttic, 0);
    EXPECT_FALSE(w.env.folder.Exists("/gamesave.dat")) << "the arrival's save is refused";
    EXPECT_FALSE(w.Player().playerMoveComponent->movementLocked) << "the rest of the arrival runs";
    // Cleared again so that the refusals below come from the pages mode alone.
    w.Player().isEndgame = false;

    auto& mode = w.rt.world().CreateObject("Pages").AddComponent<GameMode>();
    mode.isPagesMode = true;
    GameMode::main = pf::Ref<GameMode>(&mode);
    EXPECT_FALSE(SaveState::main->SaveGame());
    Find<InteractiveSaveGame>(w, "Tape Recorder")->TouchInteractive();
    EXPECT_FALSE(w.env.folder.Exists("/gamesave.dat"));
    EXPECT_EQ(UiController::ui->uiGenericPrompt->text(), "Cannot save at this time...");
}

TEST(SaveMoment, arriving_again_finds_the_taken_item_gone_and_the_door_as_it_was_left_silently) {
    LevelWorld w;
    ASSERT_TRUE(w.Start(kCellar));
    Find<Item>(w, "Cellar Key")->TouchItem();
    // The door stood open when the cellar was left (as a swing would record it).
    GameData& live = SaveState::main->coreGameData;
    // The two arrays are parallel: the state in slot 0 belongs to the object whose id is in slot
    // 0, so both must be written together.
    live.interactiveUID[0] = kCellarDoor;
    live.interactiveState[0] = Door::kStateOpen;
    Arrive(w, kAttic, 0);
    // Entering the cellar a second time loads its scene afresh, with key and door as authored; the
    // live record then removes the one and opens the other.
    Arrive(w, kCellar, 1);

    EXPECT_EQ(w.rt.world().Find("Cellar Key"), nullptr) << "culled from the level; the carried key is inactive";
    Door* door = Find<Door>(w, "Door To Attic");
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->GetComponent<pf::AudioSource>()->isPlaying()) << "restored without a sound";
}

}  // namespace
}  // namespace rv

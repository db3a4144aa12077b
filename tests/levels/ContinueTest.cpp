/*
 * Drives the continue scene through a running test world: a save record goes into the save folder,
 * scene 10 is loaded, and frames run until another scene takes over. A usable record leads to its
 * own level with the player's place, heading and vitals restored. With no record, or one that
 * names an unknown level, the new story begins and ends up in scene 2. The last test makes its
 * save by playing instead, then checks that the death's continue brings back the state of the file
 * and not that of the moment of death.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/LevelWorld.h"
#include "hud/UiController.h"
#include "hud/UiTransition.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "persistence/format/NrbfWriter.h"
#include "platform/log/Log.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"

namespace rv {
namespace {

using testutil::LevelWorld;

constexpr int kContinue = 10;
constexpr int kAttic = 95;
constexpr int kNewStoryGoesOnTo = 2;  // the new story plays the intro at the gate, then the grounds

// The heading travels in playerAngleY. It comes back in two places, as the transform's y angle and
// as rotX of the look component, while rotY there is the pitch.
GameData AtticSave() {
    GameData d;
    d.currentLevel = kAttic;
    d.currentSanity = 42.5f;
    d.currentFortune = 1250;
    d.playerX = 1.5f, d.playerY = 0.95f, d.playerZ = 2.0f;
    d.playerAngleX = 0.0f, d.playerAngleY = 135.0f, d.playerAngleZ = 0.0f;
    return d;
}

TEST(Continue, the_continue_scene_loads_the_saved_level_and_puts_the_player_back_without_saving) {
    LevelWorld w;
    const auto bytes = EncodeRecord(AtticSave());
    ASSERT_TRUE(w.env.folder.Write("/gamesave.dat", bytes));
    ASSERT_TRUE(w.rt.LoadSceneNow(kContinue));
    // RunUntil returns the seconds it ran, so a result above zero counts as the attic having been
    // reached.
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == kAttic; }), 0.0);
    w.Run(0.1);

    PlayerController& player = w.Player();
    const pf::Vec3 p = player.transform().position();
    EXPECT_NEAR(p.x, 1.5f, 0.02f);
    EXPECT_NEAR(p.z, 2.0f, 0.02f);
    EXPECT_NEAR(player.transform().eulerAngles().y, 135.0f, 0.01f) << "the saved heading";
    EXPECT_FLOAT_EQ(player.playerLookComponent->rotX, 135.0f);
    EXPECT_FLOAT_EQ(player.playerLookComponent->rotY, 0.0f) << "the pitch comes back level";
    EXPECT_FLOAT_EQ(player.playerVitalsComponent->currentSanity, 42.5f);
    EXPECT_EQ(player.playerVitalsComponent->currentFortune, 1250);
    EXPECT_FALSE(player.playerMoveComponent->movementLocked);
    // The comparison covers the whole file, so a save that changed a single byte would show, even
    // one naming the same level.
    EXPECT_EQ(w.env.folder.Read("/gamesave.dat"), bytes) << "a continue writes no save";

    // The continue screen is gone with its scene; the HUD's black lifts.
    w.Run(0.4);
    EXPECT_FALSE(UiController::ui->transitions->transitionImage->object().activeSelf());
    EXPECT_FALSE(UiController::ui->uiLoading->activeSelf());
}

TEST(Continue, without_a_usable_save_the_continue_scene_starts_a_new_story) {
    struct Case {
        const char* name;
        // With nullopt the test writes no file at all, which is a different case from a file that
        // cannot be used.
        std::optional<GameData> save;
        // Null means that the log must stay free of errors.
        const char* error;
    };
    GameData missingLevel = AtticSave();
    missingLevel.currentLevel = 777;
    const Case cases[] = {{"no save", std::nullopt, nullptr}, {"a save naming no level", missingLevel, "level 777"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w;
        if (c.save) {
            ASSERT_TRUE(w.env.folder.Write("/gamesave.dat", EncodeRecord(*c.save)));
        }
        // The capture has to exist before the load, since the complaint about the save may come
        // while the scene starts.
        pf::LogCapture log;
        ASSERT_TRUE(w.rt.LoadSceneNow(kContinue));
        // Only the address is kept, for comparison after the scene change. The object behind it
        // may be gone by then, so it must not be dereferenced.
        const pf::SceneObject* continueRig = &w.Player().PlayerRig();
        // The wait is given 40 s because the intro plays before the grounds are loaded.
        ASSERT_GT(w.RunUntil([&] { return w.Scene() == kNewStoryGoesOnTo; }, 40.0), 0.0);
        w.Run(0.1);
        if (c.error) {
            EXPECT_TRUE(log.ContainsError(c.error));
        } else {
            EXPECT_FALSE(log.ContainsError("")) << "a missing save is no fault here";
        }
        ASSERT_TRUE(PlayerController::main);
        EXPECT_NE(&w.Player().PlayerRig(), continueRig) << "the new story brings its own rig";
        EXPECT_EQ(w.rt.world().FindComponents<PlayerController>().size(), 1u);
    }
}

// A story begun from the title: the title's services ride along through every load, and the live
// record must still be the rig's, so the death's continue restores only what the file says.
TEST(Continue, an_item_taken_after_the_last_save_is_back_in_the_level_after_a_death) {
    constexpr int kGrounds = 2;
    constexpr std::int32_t kShovelId = 2001;
    LevelWorld w;
    ASSERT_TRUE(w.Start(0));
    ASSERT_TRUE(w.Start(kGrounds));
    // The save must come before the pickup: the file then knows nothing of the shovel, while the
    // live record does.
    ASSERT_TRUE(SaveState::main->SaveGame());

    pf::World& world = w.rt.world();
    pf::SceneObject* shovel = world.Find("Broken Shovel");
    ASSERT_NE(shovel, nullptr);
    ASSERT_TRUE(shovel->GetComponent<Item>()->PickupItem());
    ASSERT_NE(Inventory::main->TryFindItem("Broken Shovel"), nullptr);

    // The restart goes by way of the continue scene, so the two waits below must be met in this
    // order: scene 10 first, then the saved level 2.
    w.Player().CallRestart();
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == kContinue; }), 0.0);
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == kGrounds; }), 0.0);
    w.Run(0.5);

    // The earlier pointer belonged to the scene that was unloaded, so the shovel is looked up
    // again by name.
    shovel = world.Find("Broken Shovel");
    ASSERT_NE(shovel, nullptr) << "the shovel lies where it was at the save";
    EXPECT_TRUE(shovel->activeInHierarchy());
    EXPECT_FALSE(shovel->root().keptAcrossLoads()) << "the level's own shovel, not one carried by a rig";
    EXPECT_EQ(Inventory::main->TryFindItem("Broken Shovel"), nullptr);
    const auto& picked = SaveState::main->coreGameData.itemsPickedUp;
    EXPECT_EQ(std::count(picked.begin(), picked.end(), kShovelId), 0) << "the live record is the file's";
}

}  // namespace
}  // namespace rv

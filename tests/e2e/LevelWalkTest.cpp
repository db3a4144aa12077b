#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "persistence/UID.h"
#include "persistence/format/NrbfReader.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using rvtest::GameRun;

constexpr int kCellar = 94;
constexpr int kAttic = 95;
constexpr std::int32_t kCellarKeyId = 94001;

// What the world holds on a frame: the scene, the inventory's item names and whether the
// cellar key still lies in the level.
struct WorldSample {
    int scene = -1;
    std::vector<std::string> inventory;
    bool keyInLevel = false;
};

WorldSample Look(pf::Runtime& rt) {
    WorldSample s;
    s.scene = pf::SceneManager::ActiveIndex();
    if (rv::Inventory* inventory = rv::Inventory::main.get())
        for (const auto& item : inventory->items)
            if (item) s.inventory.push_back(item->itemName);
    for (const auto& object : rt.world().objects())
        if (!object->keptAcrossLoads() && !object->isDestroyPending())
            if (const rv::UID* uid = object->GetComponent<rv::UID>(); uid && uid->id == kCellarKeyId)
                s.keyInLevel = true;
    return s;
}

// Takes the cellar key, walks through the cellar's door (the door transition) to the attic and
// through the attic's door (the plain fade) back to the cellar, and quits. A continue then finds
// the player where the last arrival saved them, with the key in the inventory and not in the
// level.
TEST(LevelWalk, through_the_attic_and_back_then_a_continue_finds_everything_as_it_was) {
    GameRun game("level-walk");
    std::vector<int> scenes;
    game.observe = [&](pf::Runtime&, long long) {
        const int scene = pf::SceneManager::ActiveIndex();
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    };
    ASSERT_EQ(game.Run(game.Options(kCellar, 900, RUVEVA_SOURCE_DIR "/tests/levels/level-walk.input")), 0);
    EXPECT_LT(game.samples.size(), 900u) << "the script quits the game";
    EXPECT_EQ(scenes, (std::vector<int>{kCellar, kAttic, kCellar}));
    std::vector<std::string> traced;  // the trace's scene= field, each change once
    for (const std::string& line : game.TraceLines()) {
        const std::size_t at = line.find(" scene=");
        if (at == std::string::npos) continue;
        const std::string scene = line.substr(at + 1, line.find(' ', at + 1) - at - 1);
        if (traced.empty() || traced.back() != scene) traced.push_back(scene);
    }
    EXPECT_EQ(traced, (std::vector<std::string>{"scene=94", "scene=95", "scene=94"}));

    rv::GameData saved;
    std::string error;
    pf::DataFolder folder((game.root() / "data").string());
    const auto bytes = folder.Read("/gamesave.dat");
    ASSERT_TRUE(bytes && rv::DecodeRecord(*bytes, saved, error)) << error;
    EXPECT_EQ(saved.currentLevel, kCellar);
    EXPECT_NEAR(saved.playerZ, 2.6f, 0.01f);  // the cellar's spawn point by its north door
    EXPECT_NEAR(saved.playerAngleY, 180.0f, 0.01f);
    EXPECT_EQ(saved.itemsInInventory[0], "Key_Cellar");
    EXPECT_EQ(saved.itemsPickedUp[0], kCellarKeyId);

    WorldSample last;
    game.observe = [&](pf::Runtime& rt, long long) { last = Look(rt); };
    ASSERT_EQ(game.Run(game.Options(rv::SceneIndex::Continue, 60)), 0);
    EXPECT_EQ(last.scene, kCellar);
    const rvtest::PlayerSample& now = game.samples.back();
    ASSERT_TRUE(now.hasPlayer);
    EXPECT_NEAR(now.position.x, saved.playerX, 0.01f);
    EXPECT_NEAR(now.position.z, saved.playerZ, 0.01f);
    EXPECT_NEAR(now.yaw, 180.0f, 0.01f);
    EXPECT_EQ(last.inventory, std::vector<std::string>{"Key_Cellar"});
    EXPECT_FALSE(last.keyInLevel) << "a taken item stays taken";
}

}  // namespace

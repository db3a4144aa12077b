/*
 * Checks that each listed house level ends up with a single player rig standing at the right spawn
 * point, whether the level is started directly or entered from a neighbour. Both tests walk the
 * same table, run the game once per row and look at the live world from GameRun's frame observer,
 * where ExpectOneRigAt compares the player with the transform that Spawn finds. The checks must
 * sit in the observer because they need the running world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/GameRun.h"
#include "hud/UiController.h"
#include "levels/LevelController.h"
#include "persistence/SaveState.h"
#include "platform/object/SceneManager.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerController.h"

namespace {

using rvtest::GameRun;

// Each house level, the level a player reaches it from and the spawn point they arrive at.
struct Arrival {
    int from;
    int level;
    int spawn;
};

// The first row starts in level 3 and enters level 2 at spawn point 1. The test that starts levels
// alone uses only the middle number and expects spawn point 0.
const Arrival kArrivals[] = {
    {3, 2, 1}, {4, 3, 1}, {3, 4, 1}, {4, 5, 0}, {4, 6, 0}, {5, 7, 0}, {4, 8, 0}, {4, 9, 0}, {4, 11, 0},
};

std::string Name(const Arrival& a) { return std::to_string(a.from) + " -> " + std::to_string(a.level); }

const pf::Transform* Spawn(int index) {
    const rv::LevelController* level = rv::LevelController::main.get();
    // No level controller, an index past the end and an empty slot all give null, which
    // ExpectOneRigAt reports as a failure.
    if (!level || index >= static_cast<int>(level->spawnPoints.size()) || !level->spawnPoints[index]) return nullptr;
    return &level->spawnPoints[index]->transform();
}

// Degrees from one heading to another, -180..180.
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

void ExpectOneRigAt(pf::Runtime& rt, const pf::Transform* point, const std::string& what) {
    ASSERT_NE(point, nullptr) << what << ": no such spawn point";
    const pf::Vec3 spawn = point->position();
    // The counts span the whole world, so a rig left over beside the one in use would make them 2.
    EXPECT_EQ(rt.world().FindComponents<rv::PlayerController>().size(), 1u) << what;
    EXPECT_EQ(rt.world().FindComponents<rv::SaveState>().size(), 1u) << what << ": one record saves";
    EXPECT_EQ(rt.world().FindComponents<rv::UiController>().size(), 1u) << what;
    ASSERT_TRUE(rv::PlayerController::main) << what;
    const pf::Vec3 p = rv::PlayerController::main->transform().position();
    EXPECT_NEAR(p.x, spawn.x, 0.3f) << what;
    EXPECT_NEAR(p.z, spawn.z, 0.3f) << what;
    EXPECT_NEAR(p.y, spawn.y, 0.3f) << what << ": standing on the floor";
    EXPECT_TRUE(rv::PlayerController::main->thisCamera) << what << ": the view is the player's";
    // Turn takes the short way round: headings of 359.8 and 0.2 differ by 0.4 degrees, not 359.6,
    // and so pass.
    EXPECT_NEAR(Turn(rv::PlayerController::main->transform().eulerAngles().y, point->eulerAngles().y), 0.0f, 1.0f)
        << what << ": facing the way the spawn point faces";
}

TEST(HouseArrival, every_house_level_started_alone_has_its_player_standing_at_spawn_point_0) {
    for (const Arrival& a : kArrivals) {
        GameRun game("alone" + std::to_string(a.level));
        bool checked = false;
        game.observe = [&](pf::Runtime& rt, long long frame) {
            // Sixty frames give the player time to settle on the floor; the run is 61 frames long
            // so that this one is reached.
            if (frame != 60) return;
            checked = true;
            ExpectOneRigAt(rt, Spawn(0), "scene " + std::to_string(a.level) + " alone");
        };
        ASSERT_EQ(game.Run(game.Options(a.level, 61)), 0) << a.level;
        // Without this flag a run that never reached the check would pass.
        EXPECT_TRUE(checked) << a.level;
    }
}

TEST(HouseArrival, a_level_change_from_the_neighbour_keeps_the_rig_that_came_and_places_it_at_the_spawn) {
    for (const Arrival& a : kArrivals) {
        GameRun game("arrive" + std::to_string(a.level));
        // Kept only to compare addresses after the change; it is not followed.
        const rv::PlayerController* came = nullptr;
        int arrivedIn = -1;
        game.observe = [&](pf::Runtime& rt, long long frame) {
            if (frame == 20) {
                came = rv::PlayerController::main.get();
                ASSERT_NE(came, nullptr) << Name(a);
                // Asked for at frame 20 and judged at frame 300, which leaves 280 frames for the
                // level change.
                rv::PlayerController::main->LoadLevel(a.level, a.spawn, 1);
            } else if (frame == 300) {
                arrivedIn = pf::SceneManager::ActiveIndex();
                EXPECT_EQ(rv::PlayerController::main.get(), came) << Name(a) << ": the rig that came stays";
                ExpectOneRigAt(rt, Spawn(a.spawn), Name(a));
                EXPECT_TRUE(rv::SaveState::main && rv::SaveState::main->coreGameData.currentLevel == a.level) << Name(a);
            }
        };
        ASSERT_EQ(game.Run(game.Options(a.from, 301)), 0) << Name(a);
        // Stays -1 if frame 300 never came, so this also proves that the checks ran.
        EXPECT_EQ(arrivedIn, a.level) << Name(a);
    }
}

}  // namespace

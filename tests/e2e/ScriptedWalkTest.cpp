#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;
using rvtest::GameRun;
using rvtest::PlayerSample;

constexpr const char* kWalkScript = RUVEVA_SOURCE_DIR "/tests/e2e/scripted-walk.input";

TEST(ScriptedWalk, the_joystick_run_jump_look_and_tap_take_the_player_to_the_recorder_which_saves) {
    GameRun game("walk");
    ASSERT_EQ(game.Run(game.Options(rv::SceneIndex::TestLevel, 360, kWalkScript)), 0);
    const std::vector<PlayerSample>& samples = game.samples;
    ASSERT_EQ(samples.size(), 360u);
    const PlayerSample& start = samples[5];
    EXPECT_NEAR(start.position.x, 0.0f, 0.01f);
    EXPECT_NEAR(start.position.z, -2.0f, 0.01f);

    // Walking: 3.6 m/s once the input has been smoothed; running: 5.5 m/s.
    auto speed = [&](long long from, long long to) {
        const pf::Vec3 d = samples[to].position - samples[from].position;
        return std::sqrt(d.x * d.x + d.z * d.z) / ((to - from) / 60.0f);
    };
    EXPECT_NEAR(speed(70, 100), 3.6f, 0.01f);
    EXPECT_NEAR(speed(119, 149), 5.5f, 0.01f);
    // The jump lifts the player about 1.12 m above the corridor floor.
    float top = 0.0f;
    for (long long f = 150; f < 200; ++f) top = std::max(top, samples[f].position.y);
    EXPECT_NEAR(top - start.position.y, 1.12f, 0.05f);

    // The drag turned the view to the corridor's east wall; the player stands in the corridor.
    const PlayerSample& end = samples.back();
    EXPECT_NEAR(end.yaw, 90.0f, 10.0f);
    EXPECT_NEAR(end.position.x, 0.0f, 0.2f);
    EXPECT_GT(end.position.z, 11.4f);
    EXPECT_LT(end.position.z, 12.6f);
    EXPECT_NEAR(end.position.y, start.position.y, 0.02f);

    // The tap reached the recorder: the game is saved and the HUD says so.
    EXPECT_TRUE(fs::exists(game.root() / "data" / "gamesave.dat"));
    EXPECT_EQ(samples[319].prompt, "");
    EXPECT_EQ(end.prompt, "Game Saved...");

    const std::vector<std::string> lines = game.TraceLines();
    ASSERT_EQ(lines.size(), 360u);
    EXPECT_EQ(lines.front().substr(0, 8), "frame=0 ");
    EXPECT_NE(lines.back().find("sanity=100.00 fortune=0 "), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("generic=\"Game Saved...\""), std::string::npos) << lines.back();
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;
using rvtest::GameRun;
using rvtest::PlayerSample;

// Walks to the recorder (which saves), then continues from that save: the continue scene loads
// the save and then the saved level, and the rig that level holds gives way to the one that
// came along. A thumb already on the joystick while the view fades in from black walks the
// player; it does not turn the view.
TEST(Continue, the_joystick_walks_the_player_from_the_first_frames_after_a_continue) {
    GameRun game("continue");
    ASSERT_EQ(game.Run(game.Options(rv::SceneIndex::TestLevel, 360,
                                    RUVEVA_SOURCE_DIR "/tests/e2e/scripted-walk.input")), 0);
    ASSERT_TRUE(fs::exists(game.root() / "data" / "gamesave.dat"));
    const PlayerSample saved = game.samples.back();

    const fs::path script = game.root() / "thumb.input";
    std::ofstream(script) << "0 mode touch\n0 screen 1280 720\n"
                             "2 touch begin 0 200 190\n"  // the pad's centre, while the view fades in
                             "+1 touch move 0 80 190\n"   // full left: along the corridor
                             "150 touch end 0\n";
    pf::AppOptions o = game.Options(rv::SceneIndex::Continue, 180, script.string());
    ASSERT_EQ(game.Run(o), 0);
    ASSERT_EQ(game.samples.size(), 180u);

    const PlayerSample& arrived = game.samples[2];
    ASSERT_TRUE(arrived.hasPlayer);
    EXPECT_NEAR(arrived.position.x, saved.position.x, 0.01f);
    EXPECT_NEAR(arrived.position.z, saved.position.z, 0.01f);
    EXPECT_NEAR(arrived.yaw, saved.yaw, 0.01f);
    float pitchMost = 0.0f, turnMost = 0.0f;
    for (const PlayerSample& s : game.samples) {
        pitchMost = std::max(pitchMost, std::fabs(s.pitch));
        turnMost = std::max(turnMost, std::fabs(s.yaw - saved.yaw));
    }
    EXPECT_LT(pitchMost, 1e-3f);
    EXPECT_LT(turnMost, 1e-3f);
    // Facing the east wall, left is north: up the corridor at walking speed.
    const PlayerSample& walked = game.samples[150];
    EXPECT_GT(walked.position.z - arrived.position.z, 6.0f);
    EXPECT_NEAR(walked.position.x, arrived.position.x, 0.3f);
}

}  // namespace

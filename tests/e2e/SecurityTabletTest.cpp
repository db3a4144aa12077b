#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"

namespace {

using rvtest::GameRun;

bool Seen(const std::string& traceLine) { return traceLine.find(" seen=1 ") != std::string::npos; }

// Through real taps in the app runner: the player takes the tablet from the table, raises it with
// the HUD button and switches to the Study camera, where the Ruveva stands: it is seen through
// the feed from then on, and the player's sanity does not drain meanwhile.
TEST(SecurityTabletRun, taps_take_the_tablet_raise_it_and_show_the_ruveva_through_the_study_camera) {
    GameRun game("security-tablet");
    pf::AppOptions options =
        game.Options(rv::SceneIndex::SecurityTest, 160, RUVEVA_SOURCE_DIR "/tests/e2e/security-tablet.input");
    options.traceUi = (game.root() / "ui.txt").string();
    ASSERT_EQ(game.Run(options), 0);
    const std::vector<std::string> trace = game.TraceLines();
    ASSERT_EQ(trace.size(), 160u);
    // Frame 50 raises the tablet (on the Hall camera, which does not see the study), frame 110
    // picks the Study camera.
    for (int f = 0; f < 110; ++f) EXPECT_FALSE(Seen(trace[f])) << f;
    for (int f = 115; f < 160; ++f) EXPECT_TRUE(Seen(trace[f])) << f;
    EXPECT_NE(trace.back().find(" sanity=100.00 "), std::string::npos);

    std::ifstream ui(options.traceUi);
    std::string line, last;
    while (std::getline(ui, line)) last = line;
    for (const char* text : {"\"Study - ACTIVE\"", "\"Hall\"", "\"Study\"", "\"Kitchen\"", "\"MAP\""})
        EXPECT_NE(last.find(text), std::string::npos) << text << " in " << last;
}

}  // namespace

/*
 * Plays one scripted game from the title scene to its report and back, then checks that the UI
 * trace, the score file and the online board agree about it. The input script drives the menus,
 * while an observer inside the run touches the pages, so the finishing time follows from one
 * constant. The expected clock text, saved score and milliseconds are all derived from that same
 * constant.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "items/ItemPage.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/NrbfReader.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"

namespace {

using rvtest::GameRun;

constexpr const char* kScript = RUVEVA_SOURCE_DIR "/tests/e2e/pages-run.input";
// Also the number of UI trace lines the test expects, which lets a line's index stand for its
// frame.
constexpr long long kFrames = 1960;
// Must stay a single digit: the clock text is built as "00:0" plus this number, so 5 gives "00:05"
// but 10 would give "00:010".
constexpr int kSecondsBeforeThePages = 5;

// The first frame whose UI line holds every one of `texts`, or -1.
long long FirstFrameShowing(const std::vector<std::string>& lines, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool all = true;
        // The surrounding quotes make a text match a whole quoted string, so EXIT is not found
        // inside a longer label.
        for (const std::string& t : texts) all = all && lines[i].find("\"" + t + "\"") != std::string::npos;
        if (all) return static_cast<long long>(i);
    }
    return -1;
}

TEST(PagesRun, a_scripted_run_from_the_title_ends_on_the_report_and_the_title_keeps_the_map_s_best_time) {
    GameRun game("pages-run");
    pf::AppOptions options = game.Options(rv::SceneIndex::Title, kFrames, kScript);
    options.traceUi = (game.root() / "ui.txt").string();
    long long arrived = -1;
    game.observe = [&](pf::Runtime& rt, long long frame) {
        if (pf::SceneManager::ActiveIndex() != rv::SceneIndex::PagesMap1) return;
        if (arrived < 0) arrived = frame;
        // A few seconds into the run, the player finds a page a frame.
        if (frame - arrived < kSecondsBeforeThePages * 60) return;
        auto pages = rt.world().FindComponents<rv::ItemPage>();
        if (!pages.empty()) pages.front()->TouchItem();
    };
    ASSERT_EQ(game.Run(options), 0);
    ASSERT_GT(arrived, 0) << "the main hall never loaded";

    std::ifstream in(options.traceUi);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kFrames));

    const std::string time = "00:0" + std::to_string(kSecondsBeforeThePages);
    const long long survived = FirstFrameShowing(lines, {"YOU SURVIVED!"});
    const long long report = FirstFrameShowing(lines, {"CURRENT TIME", time, "YOUR BEST TIME"});
    const long long exit = FirstFrameShowing(lines, {"RESULTS", "CURRENT TIME", time, "YOUR BEST TIME", "EXIT"});
    const long long title = FirstFrameShowing(lines, {"MAP SELECTION", "MAIN HALL", "BEST TIME", time});
    // A screen that never showed gives -1. As arrived is above 0 here, each link of this chain
    // also fails when its screen is missing.
    EXPECT_GT(survived, arrived);
    EXPECT_GT(report, survived);
    // Equality is allowed because the EXIT button may appear on the same frame as the report.
    EXPECT_GE(exit, report);
    EXPECT_GT(title, exit) << "the title's map selection shows the new best time; last frame: " << lines.back();

    // The score file keeps the run's time, the online board its milliseconds.
    pf::DataFolder folder((game.root() / "data").string());
    auto bytes = folder.Read("/gamesave_ext.dat");
    ASSERT_TRUE(bytes);
    rv::GameDataLight scores;
    std::string error;
    ASSERT_TRUE(rv::DecodeRecord(*bytes, scores, error)) << error;
    EXPECT_EQ(scores.topScore_pages01, kSecondsBeforeThePages);
    auto online = folder.Read("/online_games.dat");
    ASSERT_TRUE(online);
    const std::string text(online->begin(), online->end());
    EXPECT_NE(text.find("score leaderboard_pages_main_hall " + std::to_string(kSecondsBeforeThePages * 1000)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("achievement achievement_collector 1"), std::string::npos) << text;
}

}  // namespace

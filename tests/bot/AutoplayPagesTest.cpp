#include <gtest/gtest.h>

#include "bot/BotKit.h"
#include "core/SceneIndex.h"

namespace {

using rvtest::BotKit;

// Twenty game minutes: a map's eight pages take a player a few.
constexpr long long kFrameBound = 20 * 60 * 60;

class AutoplayPages : public testing::TestWithParam<int> {};

TEST_P(AutoplayPages, the_bot_plays_the_map_from_the_title_to_the_report_with_a_fixed_seed) {
    const int map = GetParam();
    if (!BotKit::SceneExists(rv::SceneIndex::PagesMap(map))) GTEST_SKIP() << "pages map " << map << " is not built yet";
    BotKit kit("pages" + std::to_string(map));
    rv::BotOptions bot;
    bot.autoplay = "pages" + std::to_string(map);
    ASSERT_EQ(kit.Run(bot, kit.Options(kFrameBound)), 0) << kit.printed();
    const std::string& out = kit.printed();
    EXPECT_NE(out.find("level entered: pages map " + std::to_string(map)), std::string::npos) << out;
    EXPECT_NE(out.find("item taken: page 8/8"), std::string::npos) << out;
    EXPECT_NE(out.find("report screen"), std::string::npos) << out;
    EXPECT_NE(out.find("finished pages" + std::to_string(map) + " in "), std::string::npos) << out;
    // The report shows the time, and the trace ends on it.
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    ASSERT_FALSE(trace.empty());
    EXPECT_NE(trace.back().find("scene=" + std::to_string(rv::SceneIndex::Report)), std::string::npos) << trace.back();
}

INSTANTIATE_TEST_SUITE_P(EachMap, AutoplayPages, testing::Values(1, 2, 3, 4));

TEST(AutoplayPages, a_run_cut_short_by_the_frame_count_fails_and_says_where_it_was) {
    BotKit kit("short");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    EXPECT_EQ(kit.Run(bot, kit.Options(60 * 9)), 1);
    EXPECT_NE(kit.printed().find("the run ended before it finished, at scene 19"), std::string::npos) << kit.printed();
}

}  // namespace

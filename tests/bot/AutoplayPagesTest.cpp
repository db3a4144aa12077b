#include <gtest/gtest.h>

#include "bot/BotKit.h"
#include "core/SceneIndex.h"

namespace {

using rvtest::BotKit;

// Twenty game minutes: a map's eight pages take a player a few.
constexpr long long kFrameBound = 20 * 60 * 60;

class AutoplayPages : public testing::TestWithParam<int> {};

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Every built map is played from the title through its pages with a fixed seed. A run that
// finishes ends on the report; one that does not says so and where, and fails. Whether each
// map finishes is tools/autoplay.sh's check.
TEST_P(AutoplayPages, the_bot_plays_the_map_from_the_title_through_its_pages_with_a_fixed_seed) {
    const int map = GetParam();
    if (!BotKit::SceneExists(rv::SceneIndex::PagesMap(map))) GTEST_SKIP() << "pages map " << map << " is not built yet";
    BotKit kit("pages" + std::to_string(map));
    rv::BotOptions bot;
    bot.autoplay = "pages" + std::to_string(map);
    const int status = kit.Run(bot, kit.Options(kFrameBound));
    const std::string& out = kit.printed();
    EXPECT_NE(out.find("level entered: pages map " + std::to_string(map)), std::string::npos) << out;
    EXPECT_NE(out.find("item taken: page 1/8"), std::string::npos) << out;
    // A death restarts the map, and the bot plays on.
    const std::size_t deaths = Count(out, ": died ("), continued = Count(out, "continued in pages map");
    EXPECT_TRUE(continued == deaths || continued + 1 == deaths) << out;
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    ASSERT_FALSE(trace.empty());
    if (status == 0) {
        EXPECT_NE(out.find("item taken: page 8/8"), std::string::npos) << out;
        EXPECT_NE(out.find("finished pages" + std::to_string(map) + " in "), std::string::npos) << out;
        EXPECT_NE(trace.back().find("scene=" + std::to_string(rv::SceneIndex::Report)), std::string::npos);
    } else {
        EXPECT_EQ(status, 1);
        EXPECT_NE(out.find("scene " + std::to_string(rv::SceneIndex::PagesMap(map)) + ", "), std::string::npos)
            << "an unfinished run says where it stopped: " << out;
    }
}

TEST(AutoplayPages, the_main_hall_without_its_ruveva_is_finished_from_the_title_to_the_report) {
    BotKit kit("pages-calm");
    // The main hall with no Ruveva in its AI: the walk, the taps and the menus alone.
    const std::string calm = kit.CopyOfScene(rv::SceneIndex::PagesMap1, "\"ruveva\": \"ruveva\", ", "");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    pf::AppOptions options = kit.Options(kFrameBound);
    options.assetDir = calm;
    ASSERT_EQ(kit.Run(bot, options), 0) << kit.printed();
    EXPECT_NE(kit.printed().find("item taken: page 8/8"), std::string::npos);
    EXPECT_NE(kit.printed().find("report screen"), std::string::npos);
    EXPECT_EQ(BotKit::Lines(kit.root() / "run" / "trace.txt").back().find("scene=20") != std::string::npos, true);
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

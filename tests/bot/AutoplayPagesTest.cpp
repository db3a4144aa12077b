#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "bot/BotKit.h"
#include "core/SceneIndex.h"

namespace {

using rvtest::BotKit;

// Ten game minutes: a map's eight pages take the bot one to five.
constexpr long long kFrameBound = 10 * 60 * 60;

class AutoplayPages : public testing::TestWithParam<int> {};

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Every map is played from the title through its eight pages with a fixed seed, to the report
// and back to the title, within the bound.
TEST_P(AutoplayPages, the_bot_plays_the_map_from_the_title_through_its_pages_to_the_report_and_back) {
    const int map = GetParam();
    ASSERT_TRUE(BotKit::SceneExists(rv::SceneIndex::PagesMap(map)));
    BotKit kit("pages" + std::to_string(map));
    rv::BotOptions bot;
    bot.autoplay = "pages" + std::to_string(map);
    ASSERT_EQ(kit.Run(bot, kit.Options(kFrameBound)), 0) << kit.printed();
    const std::string& out = kit.printed();
    EXPECT_NE(out.find("level entered: pages map " + std::to_string(map)), std::string::npos) << out;
    EXPECT_NE(out.find("item taken: page 8/8"), std::string::npos) << out;
    EXPECT_NE(out.find("finished pages" + std::to_string(map) + " in "), std::string::npos) << out;
    EXPECT_LT(out.find("report screen"), out.find("back on the title")) << out;
    // A death restarts the map, and the bot plays on.
    EXPECT_EQ(Count(out, ": died ("), Count(out, "continued in pages map")) << out;
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    ASSERT_FALSE(trace.empty());
    EXPECT_NE(trace.back().find("scene=" + std::to_string(rv::SceneIndex::Title)), std::string::npos) << trace.back();
}

INSTANTIATE_TEST_SUITE_P(EachMap, AutoplayPages, testing::Values(1, 2, 3, 4));

// Changes that should not matter to a player -- another seed, another frame rate, a start a
// step off, a 4:3 picture -- must not trap the bot: each map finishes under each, well inside
// the bound on deaths (a death loop shows long before it). The sanitizer build plays the first
// row alone.
class AutoplayPagesVaried : public testing::TestWithParam<int> {};

TEST_P(AutoplayPagesVaried, the_bot_finishes_the_map_with_other_seeds_frame_rates_and_starts) {
    struct Row {
        std::uint64_t seed;
        int fps;
        bool nudge;
        int width = 1280, height = 720;
    };
    const Row rows[] = {{3, 60, false}, {19, 30, false}, {33, 50, true}, {11, 50, false}, {36, 60, false, 1024, 768}};
#if defined(__SANITIZE_ADDRESS__)
    const std::size_t count = 1;
#else
    const std::size_t count = std::size(rows);
#endif
    const int map = GetParam();
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        const std::string name = "pages" + std::to_string(map);
        BotKit kit(name + "-" + std::to_string(row.seed));
        rv::BotOptions bot;
        bot.autoplay = name;
        bot.nudge = row.nudge;
        pf::AppOptions options = kit.Options(kFrameBound * row.fps / 60);
        options.seed = row.seed;
        options.frameTime = 1.0 / row.fps;
        options.width = row.width;
        options.height = row.height;
        const std::string where = name + " seed " + std::to_string(row.seed) + " at " + std::to_string(row.fps) + " fps, " +
                                  std::to_string(row.width) + "x" + std::to_string(row.height);
        ASSERT_EQ(kit.Run(bot, options), 0) << where << "\n" << kit.printed();
        EXPECT_NE(kit.printed().find("finished " + name + " in "), std::string::npos) << where;
        EXPECT_LE(Count(kit.printed(), ": died ("), 5u) << where << "\n" << kit.printed();
    }
}

INSTANTIATE_TEST_SUITE_P(EachMap, AutoplayPagesVaried, testing::Values(1, 2, 3, 4));

TEST(AutoplayPagesBounds, the_main_hall_without_its_ruveva_is_finished_from_the_title_to_the_report_and_back) {
    BotKit kit("pages-calm");
    // The main hall with no Ruveva in its AI: the walk, the taps and the menus alone.
    const std::string calm = kit.CopyOfScene(rv::SceneIndex::PagesMap1, "\"ruveva\": \"ruveva\", ", "");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    pf::AppOptions options = kit.Options(kFrameBound);
    options.assetDir = calm;
    ASSERT_EQ(kit.Run(bot, options), 0) << kit.printed();
    EXPECT_NE(kit.printed().find("item taken: page 8/8"), std::string::npos);
    EXPECT_NE(kit.printed().find("back on the title"), std::string::npos);
}

TEST(AutoplayPagesBounds, a_run_cut_short_by_the_frame_count_fails_and_says_where_it_was) {
    BotKit kit("short");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    EXPECT_EQ(kit.Run(bot, kit.Options(60 * 9)), 1);
    EXPECT_NE(kit.printed().find("the run ended before it finished, at scene 19"), std::string::npos) << kit.printed();
}

// A Ruveva that never freezes and is at 30 m/s at once: no life lasts, pages taken again after each
// death are no progress, and the run gives up at the bound on deaths, saying where.
TEST(AutoplayPagesBounds, a_hopeless_map_ends_at_the_bound_on_deaths_naming_where) {
    BotKit kit("hopeless");
    const std::string hopeless =
        kit.CopyOfScene(rv::SceneIndex::PagesMap1, "{\"template\": \"Ruveva\", \"id\": \"ruveva\", ",
                        "{\"template\": \"Ruveva\", \"id\": \"ruveva\", \"overrides\": {\"\": {\"Ruveva\": "
                        "{\"overrideSpeed\": 30}, \"NavAgent\": {\"acceleration\": 1000}}}, ");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    pf::AppOptions options = kit.Options(kFrameBound);
    options.assetDir = hopeless;
    EXPECT_EQ(kit.Run(bot, options), 1);
    const std::string& out = kit.printed();
    EXPECT_NE(out.find("gave up after 25 deaths at scene 19, "), std::string::npos) << out;
    EXPECT_EQ(Count(out, ": died ("), 25u) << out;
}

}  // namespace

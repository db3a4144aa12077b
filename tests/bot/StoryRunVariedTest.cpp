#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "bot/BotKit.h"

namespace {

using rvtest::BotKit;

// Twenty game minutes: the story takes the bot about eight.
constexpr long long kFrameBound = 20 * 60 * 60;

struct VariedStory {
    std::uint64_t seed;
    int fps;
    bool nudge;    // a short seeded walk on entering each level
    bool dieOnce;  // the Ruveva is let seize the bot once
};

std::string Describe(const VariedStory& row) {
    return "seed " + std::to_string(row.seed) + " at " + std::to_string(row.fps) + " fps" +
           (row.nudge ? ", nudged" : "") + (row.dieOnce ? ", die-once" : "");
}

class StoryRunVaried : public testing::TestWithParam<VariedStory> {};

// Changes that should not matter to a player -- another frame rate, a start a step off in each
// level, a death asked for -- must not trap the bot or cost it a life: the whole story is played
// to the report with every box of the loot, and the only death is the one a die-once run asks for.
TEST_P(StoryRunVaried, the_real_story_finishes_with_the_whole_loot_and_no_death_but_the_one_asked_for) {
    const VariedStory& row = GetParam();
    BotKit kit("story-varied-" + std::to_string(row.seed));
    pf::AppOptions options = kit.Options(kFrameBound * row.fps / 60);
    options.seed = row.seed;
    options.frameTime = 1.0 / row.fps;
    rv::BotOptions bot;
    bot.autoplay = "story";
    bot.nudge = row.nudge;
    bot.dieOnce = row.dieOnce;
    ASSERT_EQ(kit.Run(bot, options), 0) << Describe(row) << "\n" << kit.printed();
    const std::string& out = kit.printed();
    EXPECT_NE(out.find("fortune 1190,"), std::string::npos) << Describe(row) << "\n" << out;
    EXPECT_NE(out.find(row.dieOnce ? ", deaths 1" : ", deaths 0"), std::string::npos) << Describe(row) << "\n" << out;
    EXPECT_LT(out.find("report screen"), out.find("back on the title")) << Describe(row);
}

std::string RowName(const testing::TestParamInfo<VariedStory>& info) {
    const VariedStory& row = info.param;
    return "seed" + std::to_string(row.seed) + "_" + std::to_string(row.fps) + "fps" + (row.nudge ? "_nudged" : "") +
           (row.dieOnce ? "_die_once" : "");
}

// The sanitizer build plays the first row alone.
#if defined(__SANITIZE_ADDRESS__)
INSTANTIATE_TEST_SUITE_P(Rows, StoryRunVaried, testing::Values(VariedStory{7, 50, true, false}), RowName);
#else
INSTANTIATE_TEST_SUITE_P(Rows, StoryRunVaried,
                         testing::Values(VariedStory{7, 50, true, false}, VariedStory{19, 30, false, false},
                                         VariedStory{23, 60, true, false}, VariedStory{5, 50, false, true}),
                         RowName);
#endif

}  // namespace

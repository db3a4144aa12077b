/*
 * Feeds argument lists to the extraction of the bot's options. One test checks both sides of a
 * mixed list, the arguments left over and the fields filled in; the other checks that broken lists
 * fail and that the error text contains the expected reason.
 */
#include <gtest/gtest.h>

#include "bot/BotOptions.h"

namespace {

TEST(BotOptions, the_bot_s_options_come_out_of_the_command_line_and_the_rest_stays) {
    std::vector<std::string> args = {"--headless", "--autoplay", "pages3", "--seed",
                                     "4",          "--record",   "r.txt",  "--autoplay-die-once", "--autoplay-nudge"};
    rv::BotOptions bot;
    std::string error;
    ASSERT_TRUE(rv::BotOptions::Extract(args, bot, error)) << error;
    // Extract edits the list in place: of the nine entries, the six that belong to the bot go,
    // values included, and the other three keep their order.
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--seed", "4"}));
    EXPECT_EQ(bot.pagesMap(), 3);
    EXPECT_TRUE(bot.dieOnce);
    EXPECT_TRUE(bot.nudge);
    EXPECT_EQ(bot.recordFile, "r.txt");
}

TEST(BotOptions, a_bad_bot_option_is_refused_with_the_reason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--autoplay", "pages5"}, "unknown autoplay run: pages5"},
        {{"--autoplay"}, "--autoplay needs a value"},
        {{"--record", ""}, "--record needs a value"},
        {{"--replay", "a.rec", "--autoplay", "story"}, "--replay plays a recording alone"},
        {{"--autoplay", "random", "--autoplay-die-once"}, "--autoplay-die-once needs a story or pages run"},
        {{"--autoplay", "random", "--autoplay-nudge"}, "--autoplay-nudge needs a story or pages run"},
    };
    for (const Case& c : cases) {
        // A copy, since the table is const and Extract needs a list it can change.
        std::vector<std::string> args = c.args;
        rv::BotOptions bot;
        std::string error;
        EXPECT_FALSE(rv::BotOptions::Extract(args, bot, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace

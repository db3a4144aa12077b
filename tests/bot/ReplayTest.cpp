/*
 * Checks input recordings from both ends. A bot run is recorded and played back, and the traces of
 * the two runs must match line by line; then files that are not valid recordings must be refused
 * with a fitting reason. The recording run has to finish first, since the replay reads the file it
 * writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "bot/BotKit.h"
#include "bot/InputReplay.h"

namespace {

using rvtest::BotKit;

TEST(Replay, a_recorded_bot_run_replays_headless_to_the_same_trace_frame_for_frame) {
    BotKit kit("replay");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    bot.recordFile = (kit.root() / "run.rec").string();
    // The main hall with no Ruveva in its AI: a short run through the report back to the title.
    const std::string calm = kit.CopyOfScene(19, "\"ruveva\": \"ruveva\", ", "");
    pf::AppOptions recording = kit.Options(20000, "record");
    recording.assetDir = calm;
    ASSERT_EQ(kit.Run(bot, recording), 0) << kit.printed();

    rv::BotOptions replay;
    replay.replayFile = bot.recordFile;
    pf::AppOptions options = kit.Options(-1, "replay");
    options.headless = false;  // the recording makes it headless
    options.assetDir = calm;
    ASSERT_EQ(kit.Run(replay, options), 0) << kit.printed();

    const auto recorded = BotKit::Lines(kit.root() / "record" / "trace.txt");
    const auto replayed = BotKit::Lines(kit.root() / "replay" / "trace.txt");
    // Two runs that broke off equally early would also match, so a minimum length is asked for.
    ASSERT_GT(recorded.size(), 600u);
    // The loop below indexes both traces by the length of the first, so the lengths must agree
    // beforehand.
    ASSERT_EQ(recorded.size(), replayed.size());
    // Stops at the first frame that differs, which is the useful one.
    for (std::size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(recorded[i], replayed[i]) << "frame " << i;
    EXPECT_NE(recorded.back().find("scene=0 "), std::string::npos) << "the replay, too, ends on the title";
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(),
                            [](const std::string& line) { return line.find("scene=20 ") != std::string::npos; }))
        << "after the report";
}

TEST(Replay, a_file_that_is_no_recording_is_refused_with_the_reason) {
    BotKit kit("replay-bad");
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text gets one step further than the last: header, start line, start value, step, end.
    const Case cases[] = {
        {"0 key down W\n", "is not a recording"},
        {"# ruveva input recording\n0 key down W\n", "has no start line"},
        {"# ruveva input recording\nstart scene=-3\n", "bad start value"},
        {"# ruveva input recording\nstart scene=0\n4 step nan\n", "bad step line"},
        {"# ruveva input recording\nstart scene=0\nend many\n", "bad end line"},
    };
    for (const Case& c : cases) {
        const auto file = kit.root() / "bad.rec";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(file) << c.text;
        rv::InputReplay replay;
        pf::AppOptions options;
        std::string error;
        EXPECT_FALSE(replay.Load(file.string(), options, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    rv::InputReplay replay;
    pf::AppOptions options;
    std::string error;
    // This device never ends and holds no line break, so Load must give up by itself instead of
    // reading on for the end of a line.
    EXPECT_FALSE(replay.Load("/dev/zero", options, error));
}

}  // namespace

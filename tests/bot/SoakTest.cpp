#include <algorithm>
#include <gtest/gtest.h>

#include "bot/BotKit.h"
#include "bot/SoakChecks.h"
#include "core/SceneIndex.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"

namespace {

using rvtest::BotKit;

// Game minutes of random play per level: three, and thirty on the pages maps, which a player
// may roam as long as they like (a few wall seconds; the sanitizer build keeps to three).
constexpr long long kMinute = 60 * 60;
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kPagesSoakFrames = 3 * kMinute;
#else
constexpr long long kPagesSoakFrames = 30 * kMinute;
#endif

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, random_play_keeps_every_invariant_for_its_game_minutes) {
    const int scene = GetParam();
    if (!BotKit::SceneExists(scene)) GTEST_SKIP() << "scene " << scene << " is not built yet";
    const bool pages = scene == rv::SceneIndex::PagesMap1 || scene == rv::SceneIndex::PagesMap2 ||
                       scene == rv::SceneIndex::PagesMap3 || scene == rv::SceneIndex::PagesMap4;
    const long long frames = pages ? kPagesSoakFrames : 3 * kMinute;
    BotKit kit("soak" + std::to_string(scene));
    rv::BotOptions bot;
    bot.autoplay = "random";
    pf::AppOptions options = kit.Options(frames);
    options.startScene = scene;
    EXPECT_EQ(kit.Run(bot, options, true), 0) << kit.printed();
    const std::string seconds = std::to_string(frames / 60) + ".0 game s";
    EXPECT_NE(kit.printed().find("finished random in " + seconds), std::string::npos) << kit.printed();
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    EXPECT_EQ(trace.size(), static_cast<std::size_t>(frames));
    // A soak that leaves play for the title finds its way back in, so it keeps playing levels.
    const auto onTitle = std::count_if(trace.begin(), trace.end(), [](const std::string& line) {
        return line.find(" scene=0 ") != std::string::npos;
    });
    EXPECT_LT(onTitle * 3, frames) << onTitle << " of " << frames << " frames on the title";
}

// The pages maps and the test levels that stay inside themselves. The story's levels (and the
// Ruveva's test level, whose deaths continue into the story) soak in tools/soak.sh while the
// house is being built.
INSTANTIATE_TEST_SUITE_P(EachLevel, Soak,
                         testing::Values(rv::SceneIndex::PagesMap1, rv::SceneIndex::PagesMap2,
                                         rv::SceneIndex::PagesMap3, rv::SceneIndex::PagesMap4, 96, 97,
                                         rv::SceneIndex::TestLevel));

TEST(SoakChecks, an_unexpected_error_line_breaks_the_soak_and_the_game_s_fixed_lines_do_not) {
    pf::Log::SetEchoToStderr(false);
    pf::World world;
    rv::SoakChecks checks;
    for (const std::string& line : rv::SoakChecks::FixedErrorLines()) pf::Log::Error(line);
    pf::Log::Info("an information line");
    EXPECT_TRUE(checks.Frame(0, world, 19)) << checks.failure();
    pf::Log::Error("The door lost its hinge");
    EXPECT_FALSE(checks.Frame(1, world, 19));
    EXPECT_EQ(checks.failure(), "frame 1: an error was logged: The door lost its hinge");
    EXPECT_FALSE(checks.Frame(2, world, 19)) << "a broken soak stays broken";
    pf::Log::SetEchoToStderr(true);
}

TEST(SoakChecks, a_trace_line_with_a_nan_or_infinity_outside_its_texts_is_caught) {
    struct Case {
        const char* line;
        bool bad;
    };
    const Case cases[] = {
        {"frame=1 pos=0.000,0.900,1.000 yaw=1.00 sanity=100.00 key=\"\"", false},
        {"frame=1 pos=nan,0.900,1.000 yaw=1.00", true},
        {"frame=1 pos=0.000,-nan,1.000", true},
        {"frame=1 yaw=inf pitch=0.00", true},
        {"frame=1 yaw=1.00 sanity=-inf", true},
        {"frame=1 generic=\"a banana, an infant\" subtitle=\"say \\\"nan\\\"\"", false},
        {"frame=1 ruveva=- seen=0 grabbed=0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rv::SoakChecks::HasNonFinite(c.line), c.bad) << c.line;
}

}  // namespace

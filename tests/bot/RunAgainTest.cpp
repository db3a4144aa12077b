#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "bot/BotKit.h"

namespace {

namespace fs = std::filesystem;
using rvtest::BotKit;

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The player's default folders pointed into the test's own folder for as long as it lives.
class DefaultFoldersAt {
public:
    explicit DefaultFoldersAt(const fs::path& home) : home_(home) {
        if (const char* was = std::getenv("HOME")) oldHome_ = was;
        fs::create_directories(home);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    ~DefaultFoldersAt() {
        ::setenv("HOME", oldHome_.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
    }
    bool Untouched() const { return fs::is_empty(home_); }

private:
    fs::path home_;
    std::string oldHome_;
};

// Two runs of the same map in one process, left to the default folders: the second finds the
// first one's settings and scores there unless the bot plays in fresh folders, and finds any
// state the first left behind in the process (a cache, a static, the random source).
TEST(RunAgain, a_bot_run_played_twice_in_one_process_traces_the_same_frames_and_leaves_the_player_s_folders_alone) {
    BotKit kit("again");
    const DefaultFoldersAt player(kit.root() / "player");
    rv::BotOptions bot;
    bot.autoplay = "pages1";
    bot.dieOnce = true;  // a death and the map's restart on the way
    for (const char* run : {"first", "second"}) {
        pf::AppOptions options = kit.Options(20 * 60 * 60, run);
        options.dataDir.clear();
        options.configDir.clear();
        ASSERT_EQ(kit.Run(bot, options), 0) << run << ": " << kit.printed();
    }
    const auto first = BotKit::Lines(kit.root() / "first" / "trace.txt");
    const auto second = BotKit::Lines(kit.root() / "second" / "trace.txt");
    ASSERT_TRUE(AnyLineHas(first, "scene=24 ")) << "the run restarts the map after a death";
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
    EXPECT_TRUE(player.Untouched()) << "nothing was written to the player's own save or settings folders";
}

// A title that holds a save offers STORY MODE as its continue; the story run starts over.
TEST(RunAgain, a_story_run_from_a_title_with_a_save_starts_a_new_story) {
    BotKit kit("again-story");
    rv::BotOptions bot;
    bot.autoplay = "story";
    const long long toTheFirstSave = 50 * 60;  // the grounds' first tape recorder
    ASSERT_EQ(kit.Run(bot, kit.Options(toTheFirstSave)), 1) << kit.printed();
    ASSERT_NE(kit.printed().find("saved"), std::string::npos) << kit.printed();
    ASSERT_TRUE(fs::exists(kit.root() / "run" / "data" / "gamesave.dat"));

    ASSERT_EQ(kit.Run(bot, kit.Options(toTheFirstSave)), 1) << kit.printed();
    const auto trace = BotKit::Lines(kit.root() / "run" / "trace.txt");
    EXPECT_TRUE(AnyLineHas(trace, "scene=13 ")) << "through the new story's intro";
    EXPECT_FALSE(AnyLineHas(trace, "scene=10 ")) << "not the continue";
    EXPECT_NE(kit.printed().find("level entered: scene 2"), std::string::npos) << kit.printed();
}

}  // namespace

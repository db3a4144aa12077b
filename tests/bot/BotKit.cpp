/*
 * Sets up a temporary folder for a bot run, builds changed copies of the game's assets in it and
 * runs the bot in this process. A test first takes options, and an assets folder if it needs one,
 * then calls Run and reads the exit status, the printed text and the trace file. Unchanged assets
 * are linked, not copied, so only edited files are written.
 */
#include "bot/BotKit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

#include "bot/BotSession.h"
#include "bot/Walkthrough.h"

namespace rvtest {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side apart. Within one process the names
// must differ, since a second kit of the same name would delete the first one's folder.
BotKit::BotKit(const std::string& name)
    : root_(fs::temp_directory_path() / ("rv-bot-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
}

BotKit::~BotKit() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, as a destructor
    // must not throw.
    fs::remove_all(root_, ec);
}

pf::AppOptions BotKit::Options(long long frames, const std::string& folder) const {
    pf::AppOptions o;
    o.headless = true;
    o.frames = frames;
    o.seed = 7;
    o.dataDir = (root_ / folder / "data").string();
    o.configDir = (root_ / folder / "config").string();
    fs::create_directories(root_ / folder);
    o.trace = (root_ / folder / "trace.txt").string();
    return o;
}

fs::path BotKit::AssetsWithWalkthrough(const std::string& scene, const std::string& json) const {
    const fs::path assets = root_ / "game" / "assets";
    fs::create_directories(root_ / "game" / "docs" / "walkthrough");
    // The link is made once, so one kit can add walkthroughs for several scenes.
    if (!fs::exists(assets)) fs::create_directory_symlink(RUVEVA_SOURCE_DIR "/assets", assets);
    std::ofstream(root_ / "game" / "docs" / "walkthrough" / (scene + ".json")) << json;
    return assets;
}

std::string BotKit::CopyOfScene(int scene, const std::string& from, const std::string& to) const {
    return CopyOfScenes({{scene, from, to}});
}

// Call this, or CopyOfScene, once per kit: creating a link that already exists throws.
std::string BotKit::CopyOfScenes(const std::vector<SceneChange>& changes) const {
    const fs::path game = RUVEVA_SOURCE_DIR "/assets";
    const fs::path assets = root_ / "changed" / "assets";
    fs::create_directories(assets / "scenes");
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    // The story run reads the walkthrough beside the assets.
    fs::create_directory_symlink(RUVEVA_SOURCE_DIR "/docs", root_ / "changed" / "docs");
    for (const auto& entry : fs::directory_iterator(game / "scenes")) {
        std::vector<const SceneChange*> mine;
        for (const SceneChange& c : changes)
            if (rv::Walkthrough::SceneFile(game, c.scene) == entry.path()) mine.push_back(&c);
        if (mine.empty()) {
            fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
            continue;
        }
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Changes to one scene apply in the order given, each to the text the one before left.
        for (const SceneChange* c : mine) {
            const auto at = text.find(c->from);
            // A missing text fails the test, so a changed scene file cannot quietly turn the run
            // into one of the unchanged game.
            EXPECT_NE(at, std::string::npos) << entry.path() << " has no " << c->from;
            if (at != std::string::npos) text.replace(at, c->from.size(), c->to);
        }
        std::ofstream(assets / "scenes" / entry.path().filename()) << text;
    }
    return assets.string();
}

// A failed Prepare gives status 2 with its error as the printed text, before the capture of
// standard output begins.
int BotKit::Run(const rv::BotOptions& bot, pf::AppOptions options, bool sceneGiven) {
    std::string error;
    if (!rv::BotSession::Prepare(bot, options, sceneGiven, error)) {
        printed_ = error;
        return 2;
    }
    testing::internal::CaptureStdout();
    const int status = rv::BotSession::Run(bot, options);
    printed_ = testing::internal::GetCapturedStdout();
    return status;
}

// A file that cannot be opened gives an empty list.
std::vector<std::string> BotKit::Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool BotKit::SceneExists(int scene) { return !rv::Walkthrough::SceneFile(RUVEVA_SOURCE_DIR "/assets", scene).empty(); }

}  // namespace rvtest

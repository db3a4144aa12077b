#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bot/BotOptions.h"
#include "platform/app/AppOptions.h"

namespace rvtest {

// A bot run of the whole game in a folder of its own (saves, settings, traces, a walkthrough),
// with what the bot printed.
class BotKit {
public:
    explicit BotKit(const std::string& name);
    ~BotKit();
    BotKit(const BotKit&) = delete;
    BotKit& operator=(const BotKit&) = delete;

    // Headless options for a run of at most `frames` frames, tracing into trace.txt; fresh save
    // and settings folders under `folder` (one run's folder is another's clean start).
    pf::AppOptions Options(long long frames, const std::string& folder = "run") const;
    // An assets folder that is the game's own, beside a docs/walkthrough folder of the test's.
    std::filesystem::path AssetsWithWalkthrough(const std::string& scene, const std::string& json) const;
    // An assets folder that is the game's own but for one scene file, whose text has `from`
    // replaced by `to` (the first time it occurs).
    std::string CopyOfScene(int scene, const std::string& from, const std::string& to) const;
    struct SceneChange {
        int scene;
        std::string from, to;
    };
    // The same for several changes, to one scene or several (each text replaced the first time).
    std::string CopyOfScenes(const std::vector<SceneChange>& changes) const;
    // Runs as the command line would; returns the exit status.
    int Run(const rv::BotOptions& bot, pf::AppOptions options, bool sceneGiven = false);

    const std::filesystem::path& root() const { return root_; }
    const std::string& printed() const { return printed_; }
    static std::vector<std::string> Lines(const std::filesystem::path& file);
    // The game's own scene file of an index exists (the maps land one by one).
    static bool SceneExists(int scene);

private:
    std::filesystem::path root_;
    std::string printed_;
};

}  // namespace rvtest

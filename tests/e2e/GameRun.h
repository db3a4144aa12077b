#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/math/Vec.h"

namespace pf {
class Runtime;
}

namespace rvtest {

// What the frame observer saw of the player on one frame.
struct PlayerSample {
    long long frame = 0;
    bool hasPlayer = false;
    pf::Vec3 position{0.0f};
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::string prompt;  // the generic prompt while it shows
};

// The whole game run through the app runner as the command line starts it, in a folder of its
// own (saves, settings, trace, extra scenes) that goes away with it.
class GameRun {
public:
    explicit GameRun(const std::string& name);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // A headless run of `frames` frames from `scene`, playing the script (a path; empty: none).
    pf::AppOptions Options(int scene, long long frames, const std::string& script = "") const;
    // An assets folder that is the game's own with the given scene files (in place of the game's
    // scenes of the same indices).
    std::string AssetsWith(const std::vector<std::filesystem::path>& extraScenes) const;
    // Runs the game; the samples hold one entry per frame.
    int Run(const pf::AppOptions& options);

    const std::filesystem::path& root() const { return root_; }
    std::vector<std::string> TraceLines() const;

    std::vector<PlayerSample> samples;
    // Also called on every frame, for a test that looks at more than the samples.
    std::function<void(pf::Runtime&, long long frame)> observe;

private:
    std::filesystem::path root_;
};

}  // namespace rvtest

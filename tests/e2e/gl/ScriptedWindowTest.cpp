#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "platform/log/Log.h"

namespace {

using rvtest::GameRun;
using rvtest::PlayerSample;

constexpr const char* kWalkScript = RUVEVA_SOURCE_DIR "/tests/e2e/scripted-walk.input";
constexpr long long kFrames = 120;

// How many pixels of the picture are brighter than black; 0 when it cannot be read.
int LitPixels(const std::string& png, int& width, int& height) {
    int channels = 0;
    stbi_uc* data = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!data) return 0;
    int lit = 0;
    for (int i = 0; i < width * height; ++i) lit += data[i * 4] + data[i * 4 + 1] + data[i * 4 + 2] > 60;
    stbi_image_free(data);
    return lit;
}

// The README's walk played by its script in a window (as screenshots of scripted play are made):
// the player walks up the hall exactly as in a headless run, and the last frame is photographed.
TEST(ScriptedWindow, the_walk_script_drives_a_windowed_run_frame_for_frame_as_headless) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameRun headless("walk-headless");
    ASSERT_EQ(headless.Run(headless.Options(rv::SceneIndex::TestLevel, kFrames, kWalkScript)), 0);

    GameRun window("walk-window");
    pf::AppOptions o = window.Options(rv::SceneIndex::TestLevel, kFrames, kWalkScript);
    o.headless = false;
    o.screenshot = (window.root() / "walk.png").string();
    ASSERT_EQ(window.Run(o), 0) << "no window here (GL 3.3 through Xvfb or SDL's offscreen driver)";
    ASSERT_EQ(window.samples.size(), static_cast<std::size_t>(kFrames));

    const PlayerSample& start = window.samples[5];
    const PlayerSample& end = window.samples.back();
    EXPECT_GT(end.position.z - start.position.z, 5.0f);  // about 6 m up the hall by frame 120
    for (std::size_t f = 0; f < window.samples.size(); ++f) {
        const PlayerSample& a = headless.samples[f];
        const PlayerSample& b = window.samples[f];
        ASSERT_NEAR(b.position.x, a.position.x, 1e-4f) << "frame " << f;
        ASSERT_NEAR(b.position.z, a.position.z, 1e-4f) << "frame " << f;
        ASSERT_NEAR(b.yaw, a.yaw, 1e-4f) << "frame " << f;
    }

    int width = 0, height = 0;
    const int lit = LitPixels(o.screenshot, width, height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_GT(lit, width * height / 10) << "the screenshot of the corridor is nearly black";
}

// A picture that cannot be written fails the run with the reason, as a trace does.
TEST(ScriptedWindow, a_screenshot_that_cannot_be_written_ends_the_run_with_status_1) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"/nonexistent-folder/shot.png",
         "Could not write the screenshot /nonexistent-folder/shot.png: cannot open '/nonexistent-folder/shot.png' "
         "for writing: No such file or directory"},
        {"/dev/full", "Could not write the screenshot /dev/full: writing '/dev/full' failed: No space left on device"},
    };
    for (const auto& c : cases) {
        GameRun window("shot-fails");
        pf::AppOptions o = window.Options(rv::SceneIndex::TestLevel, 3);
        o.headless = false;
        o.screenshot = c.path;
        pf::LogCapture log;
        EXPECT_EQ(window.Run(o), 1) << c.path;
        EXPECT_TRUE(log.ContainsError(c.error)) << c.path;
    }
}

}  // namespace

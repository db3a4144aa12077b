#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "audio/AudioComponents.h"
#include "game/GameSetup.h"
#include "hud/HudComponents.h"
#include "hud/UiController.h"
#include "localization/LocalizationComponents.h"
#include "persistence/PersistenceComponents.h"
#include "platform/app/AppOptions.h"
#include "platform/app/AppRunner.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "game/TraceWriter.h"

namespace {

namespace fs = std::filesystem;

// What the frame observer saw of the player on each frame.
struct Sample {
    long long frame = 0;
    pf::Vec3 position{0.0f};
    float yaw = 0.0f;
    std::string prompt;
};

class ScriptedWalk : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("rv-walk-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "config");
        // The HUD, string table and save types come from their own folders.
        rv::RegisterHudComponents();
        rv::RegisterAudioComponents();
        rv::RegisterLocalizationComponents();
        rv::RegisterPersistenceComponents();
    }
    void TearDown() override { fs::remove_all(root_); }

    pf::AppOptions Options(long long frames) const {
        pf::AppOptions o;
        o.headless = true;
        o.startScene = 99;
        o.frames = frames;
        o.inputScript = RUVEVA_SOURCE_DIR "/tests/e2e/scripted-walk.input";
        o.dataDir = (root_ / "data").string();
        o.configDir = (root_ / "config").string();
        o.trace = (root_ / "trace.txt").string();
        return o;
    }
    // Runs the game as the app does, tracing every frame.
    int Run(long long frames) {
        const pf::AppOptions o = Options(frames);
        rv::GameSetup setup(o);
        pf::AppRunner runner(o);
        setup.Attach(runner);
        rv::TraceWriter::AttachTo(runner, o.trace);
        runner.AddFrameObserver([&](pf::Runtime&, long long frame) {
            Sample s;
            s.frame = frame;
            if (rv::PlayerController* hub = rv::PlayerController::main.get()) {
                s.position = hub->transform().position();
                s.yaw = hub->playerLookComponent ? hub->playerLookComponent->rotX : 0.0f;
            }
            if (rv::UiController* ui = rv::UiController::ui.get())
                if (ui->uiGenericPrompt && ui->uiGenericPrompt->object().activeInHierarchy())
                    s.prompt = ui->uiGenericPrompt->text();
            samples.push_back(s);
        });
        return runner.Run();
    }
    std::vector<std::string> TraceLines() const {
        std::ifstream in(root_ / "trace.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path root_;
    std::vector<Sample> samples;
};

TEST_F(ScriptedWalk, the_joystick_run_jump_look_and_tap_take_the_player_to_the_recorder_which_saves) {
    ASSERT_EQ(Run(360), 0);
    ASSERT_EQ(samples.size(), 360u);
    const Sample& start = samples[5];
    EXPECT_NEAR(start.position.x, 0.0f, 0.01f);
    EXPECT_NEAR(start.position.z, -2.0f, 0.01f);

    // Walking: 3.6 m/s once the input has been smoothed; running: 5.5 m/s.
    auto speed = [&](long long from, long long to) {
        const pf::Vec3 d = samples[to].position - samples[from].position;
        return std::sqrt(d.x * d.x + d.z * d.z) / ((to - from) / 60.0f);
    };
    EXPECT_NEAR(speed(70, 100), 3.6f, 0.01f);
    EXPECT_NEAR(speed(119, 149), 5.5f, 0.01f);
    // The jump lifts the player about 1.12 m above the corridor floor.
    float top = 0.0f;
    for (long long f = 150; f < 200; ++f) top = std::max(top, samples[f].position.y);
    EXPECT_NEAR(top - start.position.y, 1.12f, 0.05f);

    // The drag turned the view to the corridor's east wall; the player stands in the corridor.
    const Sample& end = samples.back();
    EXPECT_NEAR(end.yaw, 90.0f, 10.0f);
    EXPECT_NEAR(end.position.x, 0.0f, 0.2f);
    EXPECT_GT(end.position.z, 11.4f);
    EXPECT_LT(end.position.z, 12.6f);
    EXPECT_NEAR(end.position.y, start.position.y, 0.02f);

    // The tap reached the recorder: the game is saved and the HUD says so.
    EXPECT_TRUE(fs::exists(root_ / "data" / "gamesave.dat"));
    EXPECT_EQ(samples[319].prompt, "");
    EXPECT_EQ(end.prompt, "Game Saved...");

    const std::vector<std::string> lines = TraceLines();
    ASSERT_EQ(lines.size(), 360u);
    EXPECT_EQ(lines.front().substr(0, 8), "frame=0 ");
    EXPECT_NE(lines.back().find("sanity=100.00 fortune=0 "), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("generic=\"Game Saved...\""), std::string::npos) << lines.back();
}

}  // namespace

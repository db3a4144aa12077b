#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/app/EngineServices.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "support/HeadlessGame.h"

// Data that cannot load never lands: every scene and template the game ships builds headless,
// with every game component registered, and writes no error line (unknown fields included).
namespace {

using rvtest::HeadlessGame;

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(RUVEVA_SOURCE_DIR) / "assets";

// A headless runtime with the game's types and its own save and settings folders.
class ShippedData : public ::testing::Test {
protected:
    // Error lines, less the one a first run writes by design: the score store finding no file.
    static std::string Errors(const pf::LogCapture& log) {
        std::string s;
        for (const auto& line : log.Lines())
            if (line.level == pf::LogLevel::Error && line.text != "No save data found!") s += "  " + line.text + "\n";
        return s;
    }

    HeadlessGame game_{"shipped"};
    pf::Runtime& rt_ = game_.rt();
};

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(ShippedData, every_scene_builds_and_runs_a_few_frames_without_an_error_line) {
    const auto& scenes = rt_.scenes();
    std::vector<int> indices;
    for (const auto& file : JsonFiles(kAssets / "scenes")) {
        const std::string stem = file.stem().string();
        const int index = std::stoi(stem.substr(0, stem.find('-')));
        ASSERT_TRUE(scenes.HasScene(index)) << file << " is not in the scene table";
        indices.push_back(index);
    }
    ASSERT_FALSE(indices.empty());
    for (int index : indices) {
        SCOPED_TRACE("scene " + std::to_string(index) + ": " + scenes.FileOf(index).string());
        pf::LogCapture log;
        EXPECT_TRUE(rt_.LoadSceneNow(index));
        rt_.RunFrames(3, 1.0 / 60.0);
        EXPECT_EQ(Errors(log), "");
    }
}

TEST_F(ShippedData, every_template_instantiates_without_an_error_line) {
    const auto files = JsonFiles(kAssets / "templates");
    ASSERT_FALSE(files.empty());
    // A floor to stand on: templates with a walking agent look for a navmesh.
    pf::SceneObject& floor = rt_.world().CreateObject("Floor");
    floor.transform().SetPosition(pf::Vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<pf::BoxCollider>().size = pf::Vec3(40.0f, 1.0f, 40.0f);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        pf::LogCapture log;
        pf::Ref<pf::SceneObject> made = pf::Instantiate(file.stem().string(), pf::Vec3(0.0f));
        EXPECT_TRUE(made) << "did not instantiate";
        rt_.RunFrames(2, 1.0 / 60.0);
        EXPECT_EQ(Errors(log), "");
    }
}

}  // namespace

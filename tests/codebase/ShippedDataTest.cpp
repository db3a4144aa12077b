#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "persistence/SaveState.h"
#include "platform/app/EngineServices.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "player/PlayerController.h"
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

// Objects kept across loads that carry a story save, other than a player rig: the first save
// state made is the live record of the story, and one riding along with the services that outlive
// every load stays it for good, so a death's continue would keep what was taken after the save.
// Each object is named once (it is still there after later loads).
std::string StraySaveStates(const pf::World& world, const std::string& where,
                            std::set<const pf::SceneObject*>& named) {
    std::string s;
    for (const auto& object : world.objects()) {
        if (!object->isAlive() || object->isDestroyPending() || !object->keptAcrossLoads()) continue;
        if (!object->GetComponent<rv::SaveState>()) continue;
        if (object->root().GetComponentInChildren<rv::PlayerController>(true)) continue;
        if (!named.insert(object.get()).second) continue;
        s += "  " + where + ": '" + object->name() +
             "' is kept across loads and carries a SaveState: give the save an object of its own that goes with "
             "the scene\n";
    }
    return s;
}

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
    std::set<const pf::SceneObject*> named;
    for (int index : indices) {
        SCOPED_TRACE("scene " + std::to_string(index) + ": " + scenes.FileOf(index).string());
        pf::LogCapture log;
        EXPECT_TRUE(rt_.LoadSceneNow(index));
        rt_.RunFrames(3, 1.0 / 60.0);
        EXPECT_EQ(Errors(log), "");
        const std::string where = "scene " + std::to_string(index) + " (" + scenes.FileOf(index).filename().string() + ")";
        EXPECT_EQ(StraySaveStates(rt_.world(), where, named), "");
    }
}

TEST_F(ShippedData, every_template_instantiates_without_an_error_line) {
    const auto files = JsonFiles(kAssets / "templates");
    ASSERT_FALSE(files.empty());
    // A floor to stand on: templates with a walking agent look for a navmesh.
    pf::SceneObject& floor = rt_.world().CreateObject("Floor");
    floor.transform().SetPosition(pf::Vec3(0.0f, -0.5f, 0.0f));
    floor.AddComponent<pf::BoxCollider>().size = pf::Vec3(40.0f, 1.0f, 40.0f);
    std::set<const pf::SceneObject*> named;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        pf::LogCapture log;
        pf::Ref<pf::SceneObject> made = pf::Instantiate(file.stem().string(), pf::Vec3(0.0f));
        EXPECT_TRUE(made) << "did not instantiate";
        rt_.RunFrames(2, 1.0 / 60.0);
        EXPECT_EQ(Errors(log), "");
        EXPECT_EQ(StraySaveStates(rt_.world(), file.filename().string(), named), "");
    }
}

// The check itself: the title's old layout (the story save beside the services) is refused; the
// rig's own save and a save that goes with its scene are not.
TEST_F(ShippedData, a_story_save_kept_across_loads_is_named_unless_it_is_the_rigs) {
    struct Case {
        const char* what;
        const char* object;  // a scene object made with a SaveState, or "" for the player rig
        bool kept;
        bool named;
    };
    const Case cases[] = {
        {"beside the services", "Game Services", true, true},
        {"on an object of its own", "Story Save", false, false},
        {"the player rig's", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(rt_.LoadSceneNow(0));
        pf::Ref<pf::SceneObject> made = std::string(c.object).empty()
                                            ? pf::Instantiate("PlayerRig", pf::Vec3(0.0f))
                                            : pf::Ref<pf::SceneObject>(&rt_.world().CreateObject(c.object));
        ASSERT_TRUE(made);
        if (!std::string(c.object).empty()) made->AddComponent<rv::SaveState>();
        if (c.kept) rt_.world().KeepAcrossLoads(*made);
        rt_.RunFrames(2, 1.0 / 60.0);
        std::set<const pf::SceneObject*> named;
        const std::string found = StraySaveStates(rt_.world(), "scene 0", named);
        EXPECT_EQ(found.empty(), !c.named) << found;
        if (c.named) {
            EXPECT_NE(found.find("scene 0: '" + std::string(c.object) + "' is kept across loads"), std::string::npos) << found;
        }
        rt_.world().Destroy(*made);
        rt_.RunFrames(1, 1.0 / 60.0);
    }
}

}  // namespace

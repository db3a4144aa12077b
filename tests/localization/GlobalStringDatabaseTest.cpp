/*
 * Checks that one string database serves the whole run: the first copy becomes main, fills its
 * table and is kept across loads, and a later copy removes its own object. The first two tests
 * create the copies directly. The third writes two small scene files to a temporary folder and
 * loads one after the other, each bringing a database of its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "localization/GlobalStringDatabase.h"
#include "localization/LocalizationComponents.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiAssets.h"

namespace rv {
namespace {

// A scenes folder of its own for one test.
class TempScenes {
public:
    // The folder name joins the process id with a counter, so neither test processes running side
    // by side nor several instances in one process share a folder.
    TempScenes() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("ruveva-l10n-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "scenes");
    }
    ~TempScenes() {
        // With an error code remove_all reports failure without throwing a filesystem error, which
        // would end the program if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and is
    // complete before a runtime reads it.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root_ / "scenes" / file) << text; }
    pf::RuntimeOptions Options() const {
        pf::RuntimeOptions o;
        o.assetDir = root_;
        return o;
    }

private:
    std::filesystem::path root_;
};

// Both arguments go into the JSON unescaped, so they must not contain quotes or backslashes.
std::string SceneWithDatabase(const std::string& objectName, const std::string& language) {
    return R"({"name": "s", "objects": [{"name": ")" + objectName +
           R"(", "components": [{"type": "GlobalStringDatabase", "currentLanguage": ")" + language +
           R"(", "translationSafeFont": "fonts/DejaVuSans.ttf"}]}]})";
}

TEST(GlobalStringDatabase, the_first_copy_takes_main_and_fills_the_table) {
    pf::Runtime rt;
    EXPECT_FALSE(GlobalStringDatabase::main);
    auto& db = rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
    EXPECT_EQ(GlobalStringDatabase::main.get(), &db);
    EXPECT_EQ(db.entries.size(), 120u);
    EXPECT_EQ(db.currentLanguage, Language::English);
    EXPECT_TRUE(db.object().keptAcrossLoads());
}

TEST(GlobalStringDatabase, a_later_copy_destroys_its_object_and_leaves_main_alone) {
    pf::Runtime rt;
    auto& first = rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
    pf::SceneObject& secondObject = rt.world().CreateObject("Strings copy");
    auto& second = secondObject.AddComponent<GlobalStringDatabase>();
    // The later copy is turned away while it is being added: its table stays empty and its object
    // is not marked as kept.
    EXPECT_TRUE(second.entries.empty());
    EXPECT_FALSE(secondObject.keptAcrossLoads());
    pf::Ref<pf::SceneObject> secondRef(secondObject);
    // The rejected object lives until a frame runs. After this line secondObject and second are
    // dangling, and only the Ref may be asked.
    rt.Frame(0.0);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GlobalStringDatabase::main.get(), &first);
}

TEST(GlobalStringDatabase, the_first_copy_lives_on_across_scene_loads) {
    // Scene files name components by type, so the type must be registered before the first scene
    // is loaded.
    RegisterLocalizationComponents();
    TempScenes scenes;
    scenes.Write("0.json", SceneWithDatabase("Strings", "French"));
    scenes.Write("1.json", SceneWithDatabase("Strings again", "Russian"));
    pf::Runtime rt(scenes.Options());
    pf::RegisterUiAssetLoaders(rt.assets());
    ASSERT_TRUE(rt.LoadSceneNow(0));
    GlobalStringDatabase* first = GlobalStringDatabase::main.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->currentLanguage, Language::French);
    ASSERT_TRUE(first->translationSafeFont);
    EXPECT_TRUE(first->translationSafeFont->HasGlyph(U'Ж'));

    // Load only asks for the scene; the frames below carry out the change.
    pf::SceneManager::Load(1);
    rt.Frame(0.0);
    rt.Frame(0.02);
    EXPECT_EQ(pf::SceneManager::ActiveIndex(), 1);
    EXPECT_EQ(GlobalStringDatabase::main.get(), first);
    EXPECT_EQ(rt.world().FindComponents<GlobalStringDatabase>().size(), 1u);
    EXPECT_EQ(rt.world().Find("Strings again"), nullptr);
    EXPECT_NE(rt.world().Find("Strings"), nullptr);
    EXPECT_EQ(first->entries.size(), 120u);
    // The language stays French as well: the second scene's Russian copy changed nothing in the
    // first.
    EXPECT_EQ(first->GetString(17), "JOUER");
}

}  // namespace
}  // namespace rv

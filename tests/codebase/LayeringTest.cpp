/*
 * Reads every source under the source root and compares the path of each file with the headers it
 * includes. Quoted includes are held against the first rule whose folder begins the path, and
 * includes in angle brackets against the list of third-party prefixes. Offending lines are
 * gathered, so that one failure shows them all. The last test feeds the same helpers made-up paths
 * and text, to prove that they can find a fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "SourceTree.h"

// The layering rule of docs/layering.md, checked on every #include of src/.
namespace {

// Both members hold views into string literals, which live as long as the program. The slash at
// the end of a folder keeps "core/" from matching a folder whose name merely begins with core.
struct Rule {
    std::string_view folder;                   // a file under this folder of src/ ...
    std::vector<std::string_view> mayInclude;  // ... includes only project headers under these
};

// Most specific folder first. Gameplay folders (player, monster, world, story, items, security,
// journal, hud, menus, levels, game) and main.cpp may include any project header.
const std::vector<Rule> kRules = {
    {"platform/object/",
     {"platform/object/", "platform/log/", "platform/math/", "platform/sequence/", "platform/time/"}},
    {"platform/", {"platform/"}},
    {"core/", {"core/", "platform/"}},
    {"localization/", {"localization/", "core/", "platform/"}},
    {"audio/", {"audio/", "core/", "platform/"}},
    {"persistence/format/", {"persistence/format/", "platform/"}},
    {"persistence/", {"persistence/", "core/", "platform/"}},
    {"tools/", {"persistence/format/", "platform/"}},
};

// Third-party headers: only the engine layer includes them.
const std::vector<std::string_view> kThirdParty = {
    "SDL",    "GL/",    "EGL/",      "AL/", "bt",      "Bullet", "bullet/", "recastnavigation/",
    "Recast", "Detour", "nlohmann/", "stb", "assimp/", "json"};

// The first match wins, so the order of kRules matters: "platform/object/World.cpp" fits both
// platform rules and must meet the narrower one first. A null result means that the folder has no
// limits.
const Rule* RuleFor(const std::string& path) {
    for (const Rule& r : kRules)
        if (path.starts_with(r.folder)) return &r;
    return nullptr;
}

// Compares beginnings only, with case: the prefix "bt" catches any header starting with those two
// letters. An empty list matches nothing.
bool StartsWithAny(const std::string& s, const std::vector<std::string_view>& prefixes) {
    for (auto p : prefixes)
        if (s.starts_with(p)) return true;
    return false;
}

TEST(Layering, every_folder_includes_only_the_folders_its_layer_allows) {
    const auto files = rvtest::ReadSources(rvtest::SourceRoot());
    // A wrong root would give few files or none, and the loop would then pass without having
    // checked anything.
    ASSERT_GT(files.size(), 100u);
    std::vector<std::string> broken;
    for (const auto& f : files) {
        const std::string path = f.path.generic_string();
        const Rule* rule = RuleFor(path);
        if (!rule) continue;
        for (const auto& inc : rvtest::QuotedIncludes(f.text)) {
            // A file's own folder-relative includes (e.g. "Fixtures.h") stay inside its folder.
            if (inc.find('/') == std::string::npos) continue;
            if (!StartsWithAny(inc, rule->mayInclude)) broken.push_back(path + " includes \"" + inc + "\"");
        }
    }
    // The lambda is called on the spot, and only when the check fails, since gtest evaluates the
    // streamed message for a failure alone.
    EXPECT_TRUE(broken.empty()) << [&] {
        std::string s;
        for (const auto& b : broken) s += "  " + b + "\n";
        return s;
    }();
}

TEST(Layering, only_the_engine_layer_includes_third_party_headers) {
    const auto files = rvtest::ReadSources(rvtest::SourceRoot());
    std::vector<std::string> broken;
    for (const auto& f : files) {
        const std::string path = f.path.generic_string();
        // Files of the engine layer are passed over here, as they may include these headers.
        if (path.starts_with("platform/")) continue;
        for (const auto& inc : rvtest::SystemIncludes(f.text))
            if (StartsWithAny(inc, kThirdParty)) broken.push_back(path + " includes <" + inc + ">");
    }
    EXPECT_TRUE(broken.empty()) << [&] {
        std::string s;
        for (const auto& b : broken) s += "  " + b + "\n";
        return s;
    }();
}

TEST(Layering, the_checker_sees_a_broken_rule) {
    const Rule* leaf = RuleFor("localization/GlobalStringDatabase.cpp");
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(StartsWithAny("player/PlayerController.h", leaf->mayInclude));
    EXPECT_TRUE(StartsWithAny("core/Tags.h", leaf->mayInclude));
    EXPECT_EQ(RuleFor("world/Door.cpp"), nullptr);  // gameplay: anything
    const Rule* object = RuleFor("platform/object/World.cpp");
    ASSERT_NE(object, nullptr);
    // The general platform rule would allow this header, so the check also proves that the
    // narrower rule was chosen.
    EXPECT_FALSE(StartsWithAny("platform/data/SceneLoader.h", object->mayInclude));
    // Both kinds of include stand in one text, the second indented, and each reader must return
    // its own kind and leave the other.
    EXPECT_EQ(rvtest::QuotedIncludes("#include \"a/b.h\"\n  #include <SDL.h>\n"), std::vector<std::string>{"a/b.h"});
    EXPECT_EQ(rvtest::SystemIncludes("#include \"a/b.h\"\n  #include <SDL.h>\n"), std::vector<std::string>{"SDL.h"});
}

}  // namespace

// Bad data files: each gives an error that names the file and the place, nothing is built, and
// nothing crashes, recurses without end or aborts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "CoreTestSupport.h"
#include "SceneFuzzRig.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

enum class Shade { Dark, Light };
// The unnamed parameter carries no value; its type alone picks this table among the overloads
// named EnumEntries. Dark and Light have the values 0 and 1, so the 7 that a row below writes
// matches neither.
constexpr std::array<EnumEntry<Shade>, 2> EnumEntries(Shade) {
    return {{{"Dark", Shade::Dark}, {"Light", Shade::Light}}};
}

// Target component for the number rows, with a field for each kind the bad values hit. The field
// types set the limits quoted in the expected errors, for example 0 to 255 for the byte and
// 2147483647 as the top of the int, so changing a type here changes the expected text too.
struct Gauge : Component {
    int count = 0;
    std::uint8_t level = 0;
    float reading = 0.0f;
    Shade shade = Shade::Dark;
    std::vector<int> values;
    static void DescribeFields(FieldTable<Gauge>& t) {
        t.Field("count", &Gauge::count);
        t.Field("level", &Gauge::level);
        t.Field("reading", &Gauge::reading);
        t.Field("shade", &Gauge::shade);
        t.Field("values", &Gauge::values);
    }
};

// Nested("[", "]", 2, "") gives [[]]. The parts are only glued together, so open and close must
// balance each other for the result to parse.
std::string Nested(const std::string& open, const std::string& close, int levels, const std::string& inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// A chain of templates T0 -> T1 -> ... -> T<count - 1>, each instancing the next as a child.
std::vector<std::pair<std::string, std::string>> TemplateChain(int count) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < count; ++i) {
        // The last template gets an empty child list, so the chain has a proper end and its depth
        // is the one thing wrong with it. With count 2, T0 has the child T1 and T1 has none.
        std::string children = i + 1 < count ? R"([{"template": "T)" + std::to_string(i + 1) + "\"}]" : "[]";
        files.push_back(
            {"templates/T" + std::to_string(i) + ".json", R"({"name": "T", "children": )" + children + "}"});
    }
    return files;
}

// Templates R0 -> R1 -> ... whose roots are instances of the next.
std::vector<std::pair<std::string, std::string>> RootChain(int count) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < count; ++i) {
        // The last root is a plain object, so the chain is too long but neither loops nor names a
        // template without a file.
        std::string root = i + 1 < count ? R"({"template": "R)" + std::to_string(i + 1) + "\"}" : R"({"name": "R"})";
        files.push_back({"templates/R" + std::to_string(i) + ".json", root});
    }
    return files;
}

// templates/<name>.json with `count` children, each an instance of `child` (or a plain object).
std::pair<std::string, std::string> Fanout(const std::string& name, const std::string& child, int count) {
    // Small files can describe a huge tree. W0 to W3 below have 10 children each and W4 has 100,
    // which makes 10 * 10 * 10 * 10 * 100 = 1000000 plain objects, though no path is more than a
    // few levels deep. The depth limit cannot catch that, so the loader needs a limit on the
    // number of objects as well.
    const std::string one = child.empty() ? "{}" : R"({"template": ")" + child + "\"}";
    std::string children;
    // The comma goes before each child but the first, since JSON allows none after the last
    // element.
    for (int i = 0; i < count; ++i) children += (i ? ", " : "") + one;
    return {"templates/" + name + ".json", R"({"children": [)" + children + "]}"};
}

// One row of the table. The errors are looked up as fragments of the log, so a row may give a
// whole message or just the part that matters to it.
struct BadFile {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // path in the assets folder, text
    std::string scene;                                       // the text of scenes/1.json
    std::vector<std::string> errors;                         // each must be logged
};

// The numbers are chosen by the stage that must refuse them. 1e999 exceeds even a double, so it
// fails while the text is parsed and the error has a line and column. 1e39 fits a double but not a
// float, whose maximum is about 3.4e38, so it fails when the field is filled. 18446744073709551615
// is 2^64 - 1, too big for a signed 64-bit value, and 4294967296 is 2^32, which would turn into 0
// if it were just cut to 32 bits.
std::vector<BadFile> BadFiles() {
    // A valid object comes first for two reasons: the bad one then has index 1, hence objects[1]
    // in the expected paths, and the object count checked at the end shows that a good object
    // ahead of the bad one is not left in the world.
    const std::string kObjects = R"({"objects": [{"name": "Fine", "components": [{"type": "Gauge"}]}, )";
    auto scene = [&](const std::string& object) { return kObjects + object + "]}"; };
    // Each N holds the next one in its children and Leaf is innermost, so the objects go 41 deep,
    // past the limit of 32.
    const std::string deepChildren = Nested(R"({"name": "N", "children": [)", "]}", 40, R"({"name": "Leaf"})");
    std::string chain31 = "scenes/1.json";
    // Goes from T0 to T31, so the expected text lists the scene and 32 templates. The last 8 of
    // the 40 files lie beyond the limit.
    for (int i = 0; i < 32; ++i) chain31 += " -> templates/T" + std::to_string(i) + ".json";
    return {
        {"a template that includes itself",
         {{"templates/Self.json", R"({"name": "Self", "children": [{"name": "Step"}, {"template": "Self"}]})"}},
         scene(R"({"template": "Self"})"),
         {"scenes/1.json: object 'Self', field 'template': the template 'Self' includes itself: "
          "scenes/1.json -> templates/Self.json -> templates/Self.json"}},
        {"a template whose root is an instance of itself",
         {{"templates/Loop.json", R"({"template": "Loop"})"}},
         scene(R"({"template": "Loop"})"),
         {"includes itself: scenes/1.json -> templates/Loop.json -> templates/Loop.json"}},
        {"two templates that include each other",
         {{"templates/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})"},
          {"templates/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})"}},
         scene(R"({"template": "Ping"})"),
         {"the template 'Ping' includes itself: scenes/1.json -> templates/Ping.json -> templates/Pong.json -> "
          "templates/Ping.json"}},
        {"children nested 40 deep",
         {},
         scene(deepChildren),
         {"scenes/1.json: object 'N': objects nest deeper than 32 levels"}},
        {"a chain of 40 templates",
         TemplateChain(40),
         scene(R"({"template": "T0"})"),
         {"nest deeper than 32 levels: " + chain31}},
        {"a chain of 40 templates whose roots are instances",
         RootChain(40),
         scene(R"({"template": "R0"})"),
         {"templates nest deeper than 32 levels: scenes/1.json -> templates/R0.json -> templates/R1.json"}},
        {"templates that multiply to a million objects",
         {Fanout("W0", "W1", 10), Fanout("W1", "W2", 10), Fanout("W2", "W3", 10), Fanout("W3", "W4", 10),
          Fanout("W4", "", 100)},
         scene(R"({"template": "W0"})"),
         {"more than 100000 objects: scenes/1.json -> templates/W0.json -> templates/W1.json"}},
        {"a number beyond any float in the scene",
         {},
         kObjects + "\n  {\"name\": \"Big\", \"scale\": 1e999}]}",
         {"scenes/1.json: line 2, column 32, field 'objects[1].scale': a number is out of range"}},
        {"a number beyond a float in a field",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "reading": 1e39}]})"),
         {"field 'objects[1].components[0].reading': the number 1e39 is out of range"}},
        {"a whole number beyond 64 bits",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "count": 18446744073709551615}]})"),
         {"field 'objects[1].components[0].count': the whole number 18446744073709551615 is out of range"}},
        {"a whole number beyond the field's type",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "count": 4294967296}]})"),
         {"object 'G', component 'Gauge', field 'count': the whole number 4294967296 is out of range (-2147483648 to "
          "2147483647)"}},
        {"a negative number in a byte field",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "level": -1}]})"),
         {"field 'level': the whole number -1 is out of range (0 to 255)"}},
        {"a list element beyond its type",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "values": [1, 3000000000]}]})"),
         {"field 'values': the whole number 3000000000 is out of range"}},
        {"an enumeration value by a number it does not have",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "shade": 7}]})"),
         {"field 'shade': 7 is not one of the values of this enumeration"}},
        {"lists nested 200 deep",
         {},
         scene(R"({"name": "G", "components": [{"type": "Gauge", "values": )" + Nested("[", "]", 200, "") + "}]}"),
         {"field '...[0][0][0]", "the data nests deeper than 128 levels"}},
        {"a syntax error on the third line",
         {},
         "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\": }\n]}",
         {"scenes/1.json: line 3, column 12, field 'objects[1].name': syntax error while parsing value"}},
        {"text after the document",
         {},
         R"({"objects": []} {"objects": []})",
         {"scenes/1.json: line 1, column 17: syntax error"}},
        {"an empty file",
         {},
         "",
         {"scenes/1.json: line 1, column 1: syntax error while parsing value - unexpected end of input"}},
        {"bytes that are not UTF-8",
         {},
         "{\"objects\": [{\"name\": \"\xff\xfe\"}]}",
         {"field 'objects[0].name': syntax error", "ill-formed UTF-8"}},
        {"a template that cannot be read",
         {{"templates/Broken.json", "{\"name\": \"Broken\",\n \"position\": [0, -1e400, 0]}"}},
         scene(R"({"template": "Broken"})"),
         {"Template 'Broken' (",
          "templates/Broken.json): line 2, column 23, field 'position[1]': a number is out of range",
          "scenes/1.json: object 'Broken', field 'template': the template 'Broken' (templates/Broken.json) cannot be "
          "read"}},
    };
}

TEST(HostileData, every_bad_file_is_an_error_that_names_the_place_and_builds_nothing) {
    // Must come before the loads: the rows name this type, and without it they would fail on an
    // unknown component instead of on their own fault.
    ComponentRegistry::Register<Gauge>("Gauge");
    for (const BadFile& bad : BadFiles()) {
        // Folder, runtime and log capture are new for each row, so the files and errors of one row
        // cannot satisfy the next. The capture is declared last and therefore goes first, while
        // the other two still exist.
        test::TempAssets assets;
        for (const auto& [path, text] : bad.files) assets.Write(path, text);
        assets.Write("scenes/1.json", bad.scene);
        RuntimeOptions options;
        options.assetDir = assets.root();
        Runtime rt(options);
        LogCapture log;
        EXPECT_FALSE(rt.LoadSceneNow(1)) << bad.what;
        for (const std::string& error : bad.errors) {
            EXPECT_TRUE(log.ContainsError(error))
                << bad.what << "\nexpected: " << error
                << "\nfirst error: " << (log.Lines().empty() ? "" : log.Lines()[0].text);
        }
        EXPECT_EQ(rt.world().objectCount(), 0u) << bad.what;
    }
}

// No scene is loaded here, so the chain begins with the template that was asked for: Pong, then
// Ping, then Pong again.
TEST(HostileData, run_time_instances_of_a_looping_template_fail_with_the_chain) {
    test::TempAssets assets;
    assets.Write("templates/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})");
    assets.Write("templates/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})");
    RuntimeOptions options;
    options.assetDir = assets.root();
    Runtime rt(options);
    LogCapture log;
    EXPECT_FALSE(Instantiate("Pong", Vec3(0.0f)));
    EXPECT_TRUE(log.ContainsError("templates/Pong.json -> templates/Ping.json -> templates/Pong.json"));
    EXPECT_EQ(rt.world().objectCount(), 0u);
}

TEST(HostileData, the_scene_fuzzers_seeds_and_regressions_keep_the_loaders_promise) {
    fuzz::SceneFuzzRig rig(RUVEVA_SOURCE_DIR);
    // Lives through the whole test, so the text gathered from it further down also holds what was
    // logged during the replay of both folders.
    LogCapture quiet;
    int replayed = 0;
    for (const char* folder : {"/fuzz/scene-seeds", "/fuzz/scene-regressions"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(RUVEVA_SOURCE_DIR) + folder)) {
            if (entry.path().extension() == ".md") continue;
            // Binary mode passes the bytes on as they are stored, with no translation of line
            // ends.
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(rig.Run(text), "") << entry.path();
            ++replayed;
        }
    }
    // Without this, folders with no data files would let the loop pass without testing anything.
    EXPECT_GE(replayed, 5);
    // The seed that uses every kind of field loads, instances at run time and keeps its values.
    std::ifstream in(RUVEVA_SOURCE_DIR "/fuzz/scene-seeds/probe.json");
    // Runs after the loop because the checks below look at the state this run leaves in the rig;
    // another Run in between would replace what they read.
    ASSERT_EQ(rig.Run(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())), "");
    std::string errors;
    for (const LogCapture::Line& l : quiet.Lines()) errors += l.text + "\n";
    ASSERT_TRUE(rig.loaded()) << errors;
    SceneObject* door = rig.runtime().world().Find("Door");
    ASSERT_NE(door, nullptr);
    const auto* probe = door->GetComponent<fuzz::FuzzProbe>();
    // 9000000000 is above 4294967295, so it survives only if no step on the way narrows it to 32
    // bits.
    EXPECT_EQ(probe->big, 9000000000LL);
    EXPECT_EQ(probe->level, 200);
    EXPECT_EQ(probe->mood, fuzz::FuzzMood::Scared);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Bulb");
}

// The refusal has to come before any read: /dev/zero never ends, and opening a pipe for reading
// normally blocks until someone writes to it, so a reader that tried first would hang the test.
TEST(HostileData, files_that_are_not_regular_or_too_large_are_refused_before_reading) {
    test::TempAssets assets;
    const std::filesystem::path fifo = assets.root() / "pipe.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = assets.root() / "huge.json";
    assets.Write("huge.json", "{}");
    // One byte past the limit is the smallest size that must be refused. The file has to exist
    // before it can be resized, hence the write above.
    std::filesystem::resize_file(huge, DataDocument::kMaxFileBytes + 1);  // sparse: nothing is written
    struct Case {
        // Owns its text, because several rows build the path from a temporary string; the error
        // can be a bare pointer since it points to a literal.
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo.string(), "not a regular file"},
        {assets.root().string(), "not a regular file"},
        {huge.string(), "the file is larger than 16 MiB"},
        {(assets.root() / "nowhere.json").string(), "cannot open the file"},
    };
    for (const Case& c : cases) {
        DataDocument doc;
        std::string error;
        EXPECT_FALSE(doc.ParseFile(c.path, error)) << c.path;
        // Compares the whole message, unlike the scene tests, which search the log for a part of
        // it.
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_TRUE(doc.root().isNull()) << c.path;
    }
}

// Readers of data may ask for the wrong kind or a place that is not there and go on with false, 0,
// empty text or an invalid node.
TEST(HostileData, reading_a_value_of_another_kind_gives_an_empty_value_not_an_abort) {
    DataDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(R"({"text": "a", "list": [1, 2.5e30], "flag": true})", error)) << error;
    const DataNode root = doc.root();
    EXPECT_FALSE(root.get("text").asBool());
    EXPECT_EQ(root.get("text").asInt(), 0);
    EXPECT_EQ(root.get("flag").asString(), "");
    EXPECT_EQ(root.get("text").size(), 0u);
    EXPECT_FALSE(root.get("text").at(0).valid());
    // The list has the indexes 0 and 1, so 2 is the first one past its end.
    EXPECT_FALSE(root.get("list").at(2).valid());
    // The result lies a little under the largest signed 64-bit value, 9223372036854775807. A plain
    // cast of 2.5e30 would be undefined behaviour in C++.
    EXPECT_EQ(root.get("list").at(1).asInt(), 9200000000000000000);  // clamped into 64 bits
    // A key that is absent still yields a node that can be asked further, so a chain of lookups
    // needs one check at its end.
    EXPECT_FALSE(root.get("missing").at(0).valid());
}

}  // namespace
}  // namespace pf

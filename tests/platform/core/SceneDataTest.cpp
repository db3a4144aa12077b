/*
 * Checks how scene and template files become live objects, and what a load does when a file is
 * wrong. The fixture writes files into a temporary folder, a Runtime is pointed at that folder,
 * and a load by index builds the objects or logs an error and builds nothing. Probe is the
 * component the data fills; it also notes its callbacks in a static list, which shows when
 * creation and first ticks happen. That list is shared by all tests, so it is cleared before each
 * one and again wherever a test counts from a new point.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

constexpr double kFrame = 1.0 / 60.0;

enum class Mood { Calm, Scared };
// Maps the names used in data to the values; a name outside this list, such as Happy below, is an
// error.
constexpr std::array<EnumEntry<Mood>, 2> EnumEntries(Mood) { return {{{"Calm", Mood::Calm}, {"Scared", Mood::Scared}}}; }

// Not a component, but it describes its fields in the same way, which lets a list of these be
// filled from JSON objects.
struct Line {
    int id = 0;
    float seconds = 0.0f;
    static void DescribeFields(FieldTable<Line>& t) {
        t.Field("id", &Line::id);
        t.Field("seconds", &Line::seconds);
    }
};

struct Base : Component {
    int baseValue = 0;
    static void DescribeFields(FieldTable<Base>& t) { t.Field("baseValue", &Base::baseValue); }
};

// Has a field of each kind the first test fills from data. The defaults differ from the values in
// that test's file, so a field that was skipped shows up.
struct Probe : Base {
    float speed = 3.6f;
    bool locked = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vec3 offset{0.0f};
    Color tint{1.0f};
    std::vector<int> codes;
    std::vector<Line> lines;
    Ref<SceneObject> target;
    // The data gives an object's id here, and the handle ends up on the Probe of that object.
    Ref<Probe> partner;
    std::shared_ptr<Template> spawn;
    std::vector<std::string>* journal = nullptr;
    static std::vector<std::string> events;

    static void DescribeFields(FieldTable<Probe>& t) {
        // Adds the base's fields to this table, so that baseValue can stand beside the component's
        // own fields in the data.
        t.Inherit<Base>();
        t.Field("speed", &Probe::speed);
        t.Field("locked", &Probe::locked);
        t.Field("label", &Probe::label);
        t.Field("mood", &Probe::mood);
        t.Field("offset", &Probe::offset);
        t.Field("tint", &Probe::tint);
        t.Field("codes", &Probe::codes);
        t.Field("lines", &Probe::lines);
        t.Field("target", &Probe::target);
        t.Field("partner", &Probe::partner);
        t.Field("spawn", &Probe::spawn);
    }
    void OnCreate() override { events.push_back(name() + ".create"); }
    void OnFirstTick() override { events.push_back(name() + ".first"); }
};
std::vector<std::string> Probe::events;

class SceneData : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry::Register<Probe>("Probe");
        Probe::events.clear();
        // Written for each test, since the fixture and its folder are new each time. The first
        // test overrides the root's speed and the bulb's label, so the values here are the ones
        // that must give way.
        assets.Write("templates/Lamp.json", R"({"name": "Lamp", "tag": "Interactive",
            "components": [{"type": "Probe", "speed": 1.0}],
            "children": [{"name": "Bulb", "id": "bulb", "components": [{"type": "Probe", "label": "bulb"}]}]})");
    }
    RuntimeOptions Options() const {
        RuntimeOptions o;
        o.assetDir = assets.root();
        return o;
    }
    test::TempAssets assets;
};

TEST_F(SceneData, fills_every_kind_of_field_and_resolves_references_and_templates) {
    // The door refers to lamp/bulb and other, which come later in the same list, so references can
    // be resolved only once the whole file is known. In lamp/bulb, lamp is the id of the instance
    // in this scene and bulb is an id inside the template.
    assets.Write("scenes/0-title.json", R"({"name": "t", "objects": [
        {"name": "Door", "id": "door", "tag": "Interactive", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Probe", "baseValue": 4, "speed": 5.5, "locked": true, "label": "front door",
            "mood": "Scared", "offset": [0.5, 0, -1], "tint": "#ff000080", "codes": [1, 2, 3],
            "lines": [{"id": 21, "seconds": 2.5}], "target": "lamp/bulb", "partner": "other", "spawn": "Lamp"}],
         "children": [{"name": "Knob", "position": [0, 0, 1]}]},
        {"name": "Other", "id": "other", "active": false, "components": [{"type": "Probe", "enabled": false}]},
        {"template": "Lamp", "id": "lamp", "position": [9, 0, 0],
         "overrides": {"bulb": {"Probe": {"label": "changed"}}, "": {"Probe": {"speed": 2.0}}}}
    ]})");
    Runtime rt(Options());
    ASSERT_TRUE(rt.LoadSceneNow(0));
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 0);
    SceneObject* door = rt.world().Find("Door");
    ASSERT_NE(door, nullptr);
    Probe* p = door->GetComponent<Probe>();
    EXPECT_EQ(p->baseValue, 4);
    EXPECT_FLOAT_EQ(p->speed, 5.5f);
    EXPECT_TRUE(p->locked);
    EXPECT_EQ(p->label, "front door");
    EXPECT_EQ(p->mood, Mood::Scared);
    EXPECT_EQ(p->offset, Vec3(0.5f, 0.0f, -1.0f));
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(p->codes, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->lines.size(), 1u);
    EXPECT_FLOAT_EQ(p->lines[0].seconds, 2.5f);
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->name(), "Bulb");
    EXPECT_EQ(p->target->GetComponent<Probe>()->label, "changed");
    EXPECT_FLOAT_EQ(p->target->parent()->GetComponent<Probe>()->speed, 2.0f);
    ASSERT_TRUE(p->partner);
    // The partner sits on an inactive object and is itself disabled, yet the reference still finds
    // it, unlike a find in the world.
    EXPECT_FALSE(p->partner->enabled());
    ASSERT_TRUE(p->spawn);
    // The door stands at x = 1 and its yaw of 90 turns the knob's local (0, 0, 1) to +X, which
    // gives 2.
    EXPECT_NEAR(door->FindChild("Knob")->transform().position().x, 2.0f, 1e-5);  // turned with its parent
    EXPECT_EQ(rt.world().FindWithTag("Interactive"), door);

    // Instancing at run time: creation callbacks inside the call, first tick next frame.
    Probe::events.clear();
    Ref<SceneObject> lamp = Instantiate("Lamp", Vec3(0, 5, 0));
    ASSERT_TRUE(lamp);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Lamp.create", "Bulb.create"}));
    EXPECT_FLOAT_EQ(lamp->transform().position().y, 5.0f);
    rt.Frame(kFrame);
    // Searched for rather than compared as a whole list: the scene has had no frame before this
    // one, so its own probes may add their first ticks too.
    EXPECT_NE(std::find(Probe::events.begin(), Probe::events.end(), "Lamp.first"), Probe::events.end());
}

TEST_F(SceneData, a_reference_inside_a_nested_instance_reaches_the_enclosing_template) {
    // The override is written in Outer and names an id of Outer, but it lands on a bulb inside
    // Lamp, which has no such id. It must therefore be resolved where it was written.
    assets.Write("templates/Outer.json", R"({"name": "Outer", "children": [
        {"name": "Anchor", "id": "anchor"},
        {"template": "Lamp", "id": "lamp", "overrides": {"bulb": {"Probe": {"target": "anchor"}}}}]})");
    assets.Write("scenes/4.json", R"({"objects": [{"name": "Anchor"}, {"template": "Outer", "id": "outer"}]})");
    Runtime rt(Options());
    ASSERT_TRUE(rt.LoadSceneNow(4));
    SceneObject* outer = rt.world().Find("Outer");
    ASSERT_NE(outer, nullptr);
    Probe* bulb = outer->FindChild("Lamp/Bulb")->GetComponent<Probe>();
    ASSERT_TRUE(bulb->target);
    // Comparing the parent tells the two anchors apart, as both have the same name.
    EXPECT_EQ(bulb->target->parent(), outer);  // the template's own anchor, not the scene's
}

TEST_F(SceneData, errors_name_the_file_object_component_and_field_and_nothing_is_built) {
    struct Case {
        const char* object;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}]})", "scenes/1.json: object 'A', component 'Nope': there is no component type"},
        {R"({"name": "B", "components": [{"type": "Probe", "sped": 1}]})", "object 'B', component 'Probe', field 'sped': there is no such field"},
        {R"({"name": "C", "components": [{"type": "Probe", "speed": "fast"}]})", "field 'speed': expected a number, found string"},
        {R"({"name": "D", "components": [{"type": "Probe", "target": "ghost"}]})", "field 'target': no object has the id 'ghost'"},
        {R"({"name": "E", "components": [{"type": "Probe", "mood": "Happy"}]})", "field 'mood': 'Happy' is not one of the names"},
        {R"({"name": "F", "components": [{"type": "Probe", "spawn": "Missing"}]})", "field 'spawn': the asset 'Missing' could not be loaded"},
        {R"({"name": "G", "colour": 3})", "object 'G', field 'colour': unknown key"},
        {R"({"template": "Nothing"})", "there is no template named 'Nothing'"},
    };
    for (const Case& c : cases) {
        // Each round overwrites the same scene file and starts a new runtime. The valid object
        // ahead of the bad one would leave a create event and an object behind if building began
        // before the whole file was checked.
        assets.Write("scenes/1.json", std::string(R"({"objects": [{"name": "Fine", "components": [{"type": "Probe"}]}, )") +
                                          c.object + "]}");
        Runtime rt(Options());
        LogCapture log;
        EXPECT_FALSE(rt.LoadSceneNow(1)) << c.object;
        EXPECT_TRUE(log.ContainsError(c.error)) << c.object << "\n" << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_EQ(rt.world().objectCount(), 0u) << c.object;
        // The list is not cleared between rounds, so it must stay empty through all of them.
        EXPECT_TRUE(Probe::events.empty()) << c.object;
    }
    assets.Write("scenes/1.json", "{ not json");
    Runtime rt(Options());
    LogCapture log;
    EXPECT_FALSE(rt.LoadSceneNow(1));
    EXPECT_TRUE(log.ContainsError("scenes/1.json"));
    // The same runtime takes another request after a failed load and reports an index that has no
    // file.
    EXPECT_FALSE(rt.LoadSceneNow(42));
    EXPECT_TRUE(log.ContainsError("no scene with index 42"));
}

// Survives a load and reports from inside the loaded event. Its handler is added in OnCreate,
// while its own scene is still loading, so it already hears of that load; this makes the entry for
// the second scene seen[1].
struct Keeper : Component {
    static std::vector<std::string> seen;
    void OnCreate() override {
        world().KeepAcrossLoads(object());
        SceneManager::Current().AddLoadedHandler(this, [this](int index) {
            // The last number is the size of the whole event list, so creations count in it as
            // well as first ticks.
            seen.push_back("loaded " + std::to_string(index) + " probes " +
                           std::to_string(world().FindComponents<Probe>().size()) + " started " +
                           std::to_string(Probe::events.size()));
        });
    }
};
std::vector<std::string> Keeper::seen;

TEST_F(SceneData, a_load_happens_at_the_end_of_the_frame_and_fires_the_event_before_first_ticks) {
    ComponentRegistry::Register<Keeper>("Keeper");
    assets.Write("scenes/2.json", R"({"objects": [{"name": "K", "components": [{"type": "Keeper"}]},
                                                  {"name": "Old", "components": [{"type": "Probe"}]}]})");
    assets.Write("scenes/3-next.json", R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}]})");
    Runtime rt(Options());
    Keeper::seen.clear();
    ASSERT_TRUE(rt.LoadSceneNow(2));
    // Lets the old scene start, so that its first ticks are over before the list is cleared below.
    rt.Frame(kFrame);
    Ref<SceneObject> old(rt.world().Find("Old"));
    Probe::events.clear();
    SceneManager::Load(3);
    EXPECT_TRUE(old);  // nothing happens before the end of the frame
    EXPECT_EQ(SceneManager::ActiveIndex(), 2);
    rt.Frame(kFrame);
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::ActiveIndex(), 3);
    ASSERT_NE(rt.world().Find("K"), nullptr);  // kept across the load
    ASSERT_NE(rt.world().Find("New"), nullptr);
    // The keeper's handler saw the new scene's probe created but not yet started.
    ASSERT_EQ(Keeper::seen.size(), 2u);
    // One probe means that Old is already gone and New is there. The single event is New.create,
    // since the list was cleared before the load; a first tick ahead of the handler would have
    // made it 2.
    EXPECT_EQ(Keeper::seen[1], "loaded 3 probes 1 started 1");
    rt.Frame(kFrame);
    // The first tick comes in the frame after the load, and the old scene's probe adds nothing
    // more.
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"New.create", "New.first"}));
}

}  // namespace
}  // namespace pf

#include <gtest/gtest.h>

#include <functional>

#include "CoreTestSupport.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

using test::AddRecorder;
constexpr double kFrame = 1.0 / 60.0;

TEST(Lifecycle, destroy_takes_effect_at_the_end_of_the_frame_with_children_and_components) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    SceneObject& parent = rt.world().CreateObject("parent");
    SceneObject& child = rt.world().CreateObject("child", &parent);
    AddRecorder(parent, j, "p");
    AddRecorder(child, j, "c");
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<test::Recorder> childRecorder(child.GetComponent<test::Recorder>());
    rt.Frame(kFrame);

    struct Killer : Component {
        Ref<SceneObject> target;
        bool stillThereAfterDestroy = false;
        void OnFrameTick() override {
            if (!target) return;
            world().Destroy(*target);
            stillThereAfterDestroy = static_cast<bool>(target);
        }
    };
    Killer& k = rt.world().CreateObject("killer").AddComponent<Killer>();
    k.target = parentRef;
    j.clear();
    rt.Frame(kFrame);  // killer's first tick
    rt.Frame(kFrame);
    EXPECT_TRUE(k.stillThereAfterDestroy);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(rt.world().Find("child"), nullptr);
    // The destroyed pair still ticked in the frame of the destroy, then went down in order.
    std::vector<std::string> tail(j.end() - 4, j.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"p.disable", "p.destroy", "c.disable", "c.destroy"}));
}

TEST(Lifecycle, activation_runs_enable_and_disable_and_defers_creation_of_inactive_objects) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    SceneObject& parent = rt.world().CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = rt.world().CreateObject("child", &parent);
    AddRecorder(child, j, "c");
    EXPECT_TRUE(j.empty());  // not created while inactive
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c.create", "c.enable"}));
    j.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    child.GetComponent<test::Recorder>()->SetEnabled(false);
    EXPECT_EQ(j, (std::vector<std::string>{"c.disable", "c.enable", "c.disable"}));
    EXPECT_EQ(rt.world().FindWithTag("Untagged"), &parent);
    parent.SetActive(false);
    EXPECT_EQ(rt.world().FindWithTag("Untagged"), nullptr);  // finds see active objects only
}

TEST(Lifecycle, handles_read_empty_after_destroy_and_compare_by_target) {
    Runtime rt;
    SceneObject& a = rt.world().CreateObject("a");
    test::Recorder& r = a.AddComponent<test::Recorder>();
    Ref<Component> asBase(&r);
    Ref<test::Recorder> back = asBase.As<test::Recorder>();
    EXPECT_TRUE(back == asBase);
    EXPECT_TRUE(Ref<test::Recorder>() == nullptr);
    rt.world().Destroy(r);
    rt.Frame(kFrame);
    EXPECT_TRUE(back.empty());
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_EQ(a.GetComponent<test::Recorder>(), nullptr);
    EXPECT_DEATH((void)back->label, "empty or destroyed reference");
}

// Two kinds of manager singleton: the first copy wins (a later one destroys itself), or the
// last one wins (a new one takes over); both treat a destroyed holder as empty.
struct FirstWins : Component {
    static Ref<FirstWins> main;
    void OnCreate() override {
        if (main) {
            world().Destroy(object());
            return;
        }
        main = Ref<FirstWins>(this);
    }
};
Ref<FirstWins> FirstWins::main;
struct LastWins : Component {
    static Ref<LastWins> main;
    void OnCreate() override { main = Ref<LastWins>(this); }
};
Ref<LastWins> LastWins::main;

TEST(Lifecycle, singletons_first_one_wins_and_last_one_wins_over_a_destroyed_predecessor) {
    Runtime rt;
    auto& w = rt.world();
    FirstWins& first = w.CreateObject("first").AddComponent<FirstWins>();
    FirstWins& second = w.CreateObject("second").AddComponent<FirstWins>();
    Ref<SceneObject> secondObject(second.object());
    EXPECT_EQ(FirstWins::main.get(), &first);
    rt.Frame(kFrame);
    EXPECT_FALSE(secondObject);
    w.Destroy(first.object());
    rt.Frame(kFrame);
    EXPECT_TRUE(FirstWins::main.empty());
    FirstWins& third = w.CreateObject("third").AddComponent<FirstWins>();
    EXPECT_EQ(FirstWins::main.get(), &third);

    LastWins& a = w.CreateObject("a").AddComponent<LastWins>();
    EXPECT_EQ(LastWins::main.get(), &a);
    w.Destroy(a.object());
    rt.Frame(kFrame);
    EXPECT_TRUE(LastWins::main.empty());
    LastWins& b = w.CreateObject("b").AddComponent<LastWins>();
    LastWins& c = w.CreateObject("c").AddComponent<LastWins>();
    EXPECT_NE(LastWins::main.get(), &b);
    EXPECT_EQ(LastWins::main.get(), &c);
    FirstWins::main.reset();
    LastWins::main.reset();
}

TEST(Lifecycle, transforms_compose_through_parents_and_keep_world_pose_when_reparented) {
    Runtime rt;
    SceneObject& parent = rt.world().CreateObject("parent");
    SceneObject& child = rt.world().CreateObject("child", &parent);
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 1});  // one metre in front of the parent
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5);
    EXPECT_NEAR(p.z, 0.0f, 1e-5);
    EXPECT_NEAR(child.transform().forward().x, 1.0f, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3);
    child.transform().LookAt(Vec3(11, 0, -5));
    EXPECT_NEAR(child.transform().eulerAngles().y, 180.0f, 1e-3);
}

TEST(Lifecycle, component_finds_follow_every_change_of_objects_components_and_activation) {
    Runtime rt;
    World& w = rt.world();
    struct Marker : Component {};
    struct Special : Marker {};
    SceneObject& a = w.CreateObject("a");
    SceneObject& b = w.CreateObject("b");
    Marker* ma = &a.AddComponent<Marker>();
    ASSERT_EQ(w.FindComponents<Marker>(), (std::vector<Marker*>{ma}));  // asked once: the answer is kept

    Marker* sb = nullptr;
    Marker* child = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<std::vector<Marker*>()> expected;  // in the objects' order
    };
    const std::vector<Step> steps{
        {"a component is added", [&] { sb = &b.AddComponent<Special>(); }, [&] { return std::vector{ma, sb}; }},
        {"an object is deactivated", [&] { a.SetActive(false); }, [&] { return std::vector{sb}; }},
        {"it is active again", [&] { a.SetActive(true); }, [&] { return std::vector{ma, sb}; }},
        {"a child is made under a parent that is then deactivated",
         [&] {
             child = &w.CreateObject("c", &b).AddComponent<Marker>();
             b.SetActive(false);
         },
         [&] { return std::vector{ma}; }},
        {"the parent is active again", [&] { b.SetActive(true); }, [&] { return std::vector{ma, sb, child}; }},
        {"a component is destroyed",
         [&] {
             w.Destroy(*ma);
             rt.Frame(1.0 / 60.0);
         },
         [&] { return std::vector{sb, child}; }},
        {"an object is destroyed: it leaves the finds at once, its child at the frame's end",
         [&] { w.Destroy(b); }, [&] { return std::vector{child}; }},
        {"the frame ends", [&] { rt.Frame(1.0 / 60.0); }, [&] { return std::vector<Marker*>{}; }},
    };
    for (const Step& step : steps) {
        step.change();
        const std::vector<Marker*> want = step.expected();
        EXPECT_EQ(w.FindComponents<Marker>(), want) << step.what;
        EXPECT_EQ(w.FindComponent<Marker>(), want.empty() ? nullptr : want.front()) << step.what;
    }
    EXPECT_EQ(w.FindComponent<Special>(), nullptr);
}

}  // namespace
}  // namespace pf

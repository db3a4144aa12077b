/*
 * Checks how objects and components live inside a running world: creation, activation,
 * destruction, handles, transforms and finds. Each test makes its own Runtime, changes the world
 * through references and steps it with Frame, since a destroy is completed only at the end of a
 * frame. What happened is then read from journals that the recorders write, from handles that turn
 * empty, or from values worked out a second way. Plain references to destroyed things dangle after
 * that frame, so the tests keep a Ref where they must look afterwards. The two singleton types
 * share static handles that outlive a Runtime and are reset by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "CoreTestSupport.h"
#include "platform/math/Rotation.h"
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
    // A handle on the component as well as on the objects, to show that the child's components go
    // down with the destroyed parent.
    Ref<test::Recorder> childRecorder(child.GetComponent<test::Recorder>());
    // This frame runs before the killer exists, so the pair is already past its start when it is
    // destroyed.
    rt.Frame(kFrame);

    // Calls Destroy from inside a tick, the moment at which an immediate removal would pull
    // objects out from under the running frame.
    struct Killer : Component {
        Ref<SceneObject> target;
        bool stillThereAfterDestroy = false;
        void OnFrameTick() override {
            // The component goes on ticking after its target is gone; the emptied handle then
            // stops it from destroying the same object twice.
            if (!target) return;
            world().Destroy(*target);
            // Read right after the call, so true here proves that Destroy put the work off.
            stillThereAfterDestroy = static_cast<bool>(target);
        }
    };
    Killer& k = rt.world().CreateObject("killer").AddComponent<Killer>();
    k.target = parentRef;
    // Drops the entries from setup, so the journal holds only what the next two frames add.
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
    // Only the last four entries are compared, because ticks come before them. The parent is
    // disabled and destroyed first, then the child.
    EXPECT_EQ(tail, (std::vector<std::string>{"p.disable", "p.destroy", "c.disable", "c.destroy"}));
}

TEST(Lifecycle, activation_runs_enable_and_disable_and_defers_creation_of_inactive_objects) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    SceneObject& parent = rt.world().CreateObject("parent");
    // The parent is switched off before the child is made, so the child never has an active moment
    // in which it could be created. Its own flag stays true all the same, and only the parent
    // holds it back.
    parent.SetActive(false);
    SceneObject& child = rt.world().CreateObject("child", &parent);
    AddRecorder(child, j, "c");
    EXPECT_TRUE(j.empty());  // not created while inactive
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    // Activation makes up for the deferred creation, and create comes before enable.
    EXPECT_EQ(j, (std::vector<std::string>{"c.create", "c.enable"}));
    j.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    child.GetComponent<test::Recorder>()->SetEnabled(false);
    // The first pair comes from switching the parent off and on, the last entry from disabling the
    // component itself. There is no second create: that happens once, however often an object is
    // activated.
    EXPECT_EQ(j, (std::vector<std::string>{"c.disable", "c.enable", "c.disable"}));
    // Both objects carry this tag without having been given one; the parent is the one returned.
    EXPECT_EQ(rt.world().FindWithTag("Untagged"), &parent);
    parent.SetActive(false);
    EXPECT_EQ(rt.world().FindWithTag("Untagged"), nullptr);  // finds see active objects only
}

TEST(Lifecycle, handles_read_empty_after_destroy_and_compare_by_target) {
    Runtime rt;
    SceneObject& a = rt.world().CreateObject("a");
    test::Recorder& r = a.AddComponent<test::Recorder>();
    // Upcast to the base handle and back, so that handles of different static types for the same
    // component can be compared.
    Ref<Component> asBase(&r);
    Ref<test::Recorder> back = asBase.As<test::Recorder>();
    EXPECT_TRUE(back == asBase);
    EXPECT_TRUE(Ref<test::Recorder>() == nullptr);
    // Destroys the component alone; its object stays and is asked again below. After the next
    // frame the reference r dangles and must not be used.
    rt.world().Destroy(r);
    rt.Frame(kFrame);
    EXPECT_TRUE(back.empty());
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_EQ(a.GetComponent<test::Recorder>(), nullptr);
    // The statement runs in a child process, so its abort does not end the test. Following an
    // empty handle must stop with this message instead of reading freed memory.
    EXPECT_DEATH((void)back->label, "empty or destroyed reference");
}

// Two kinds of manager singleton: the first copy wins (a later one destroys itself), or the
// last one wins (a new one takes over); both treat a destroyed holder as empty.
struct FirstWins : Component {
    static Ref<FirstWins> main;
    void OnCreate() override {
        // A Ref to a destroyed holder tests false, so the next copy can claim the place without
        // anyone having cleared the static.
        if (main) {
            // Destroying its own object from OnCreate works because the removal waits for the end
            // of the frame; the reference that AddComponent returns stays usable until then.
            world().Destroy(object());
            return;
        }
        main = Ref<FirstWins>(this);
    }
};
Ref<FirstWins> FirstWins::main;
struct LastWins : Component {
    static Ref<LastWins> main;
    // Takes the place without looking, so an earlier holder that is still alive stays in the world
    // but is no longer the one found.
    void OnCreate() override { main = Ref<LastWins>(this); }
};
Ref<LastWins> LastWins::main;

TEST(Lifecycle, singletons_first_one_wins_and_last_one_wins_over_a_destroyed_predecessor) {
    Runtime rt;
    auto& w = rt.world();
    FirstWins& first = w.CreateObject("first").AddComponent<FirstWins>();
    FirstWins& second = w.CreateObject("second").AddComponent<FirstWins>();
    // Taken before the frame, because the reference second dangles once the duplicate has removed
    // itself.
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
    // These statics outlive the runtime, so they are emptied here and leave no handle behind for
    // later code to meet.
    FirstWins::main.reset();
    LastWins::main.reset();
}

TEST(Lifecycle, transforms_compose_through_parents_and_keep_world_pose_when_reparented) {
    Runtime rt;
    SceneObject& parent = rt.world().CreateObject("parent");
    SceneObject& child = rt.world().CreateObject("child", &parent);
    parent.transform().SetPosition({10, 0, 0});
    // A yaw of 90 turns +Z to +X, so the child's local (0, 0, 1) lands one unit along X from the
    // parent, at (11, 0, 0).
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 1});  // one metre in front of the parent
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5);
    EXPECT_NEAR(p.z, 0.0f, 1e-5);
    EXPECT_NEAR(child.transform().forward().x, 1.0f, 1e-5);
    // Without a second argument the world pose is kept, so position and yaw must read the same as
    // before although there is no parent left to supply them.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3);
    // From (11, 0, 0) to (11, 0, -5) is straight along -Z, which is a yaw of 180.
    child.transform().LookAt(Vec3(11, 0, -5));
    EXPECT_NEAR(child.transform().eulerAngles().y, 180.0f, 1e-3);
}

// The world values read from a transform, composed again here from every local value above it.
struct WorldPose {
    Vec3 position;
    Vec3 forward;
    Vec3 scale;
    Vec3 point;  // (1, 2, 3) in the object's own space
};

// Walks from the object up to the root and puts each parent's translate * rotate * scale on the
// left, so the innermost transform is applied to a point first. It reads local values only; using
// a world getter would compare the kept values with themselves.
WorldPose ComposedPose(const SceneObject& o) {
    Mat4 m(1.0f);
    Quat q(1.0f, 0.0f, 0.0f, 0.0f);
    Vec3 s(1.0f);
    for (const SceneObject* at = &o; at; at = at->parent()) {
        const Transform& t = at->transform();
        m = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
            glm::scale(Mat4(1.0f), t.localScale()) * m;
        q = t.localRotation() * q;
        // Scales are multiplied axis by axis with rotation left out, which is what lossyScale is
        // held to. The matrix does include rotation, so points and scale are checked apart.
        s *= t.localScale();
    }
    return {Vec3(m[3]), q * kVec3Forward, s, Vec3(m * Vec4(1, 2, 3, 1))};
}

void ExpectPose(const SceneObject& o, const char* after) {
    const WorldPose want = ComposedPose(o);
    const Transform& t = o.transform();
    // Out to the world and back must give the same point, which tests the inverse against the
    // forward transform.
    const Vec3 local = t.InverseTransformPoint(t.TransformPoint({1, 2, 3}));
    const std::pair<Vec3, Vec3> pairs[] = {{t.position(), want.position},
                                           {t.forward(), want.forward},
                                           {t.lossyScale(), want.scale},
                                           {t.TransformPoint({1, 2, 3}), want.point},
                                           {local, Vec3(1, 2, 3)}};
    for (const auto& [got, expected] : pairs)
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], expected[a], 1e-4) << o.name() << " after " << after;
}

// World values are kept between reads: every change above an object (its own, a parent's, a
// grandparent's, a new parent) shows in what it reads next.
TEST(Lifecycle, kept_world_values_follow_every_change_above_them) {
    Runtime rt;
    SceneObject& root = rt.world().CreateObject("root");
    SceneObject& mid = rt.world().CreateObject("mid", &root);
    SceneObject& leaf = rt.world().CreateObject("leaf", &mid);
    SceneObject& other = rt.world().CreateObject("other");
    other.transform().SetPosition({-3, 1, 2});
    leaf.transform().SetLocalPosition({0, 0, 1});
    // The changes add up: each starts from the state the one before left, so their order matters.
    // ExpectPose compares world values with the local values of the moment, so these rows do not
    // tell whether a new parent kept the world pose.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root moves", [&] { root.transform().SetLocalPosition({4, 0, 0}); }},
        {"mid turns", [&] { mid.transform().SetLocalRotation(Rotation::Euler({0, 90, 0})); }},
        {"root grows", [&] { root.transform().SetLocalScale({2, 2, 2}); }},
        {"mid placed in the world", [&] { mid.transform().SetPosition({1, 5, 1}); }},
        {"root turned in the world", [&] { root.transform().SetEulerAngles({10, 30, 0}); }},
        {"mid rotated", [&] { mid.transform().Rotate({0, 0, 45}); }},
        {"root translated", [&] { root.transform().Translate({0, 1, 0}); }},
        {"leaf looks", [&] { leaf.transform().LookAt(Vec3(0, 0, 0)); }},
        {"leaf moves to other", [&] { leaf.SetParent(&other); }},
        {"other scaled", [&] { other.transform().SetLocalScale({1, 3, 1}); }},
        {"leaf back under mid, keeping its place", [&] { leaf.SetParent(&mid, false); }},
        {"mid to the top", [&] { mid.SetParent(nullptr); }},
        {"mid under other", [&] { mid.SetParent(&other); }},
    };
    for (const auto& [name, change] : changes) {
        ExpectPose(leaf, "the reads before");  // keeps the values, so the change must clear them
        ExpectPose(mid, "the reads before");
        change();
        ExpectPose(leaf, name);
        ExpectPose(mid, name);
        ExpectPose(root, name);
    }
}

TEST(Lifecycle, component_finds_follow_every_change_of_objects_components_and_activation) {
    Runtime rt;
    World& w = rt.world();
    struct Marker : Component {};
    // Derives from Marker, so a find for Marker has to return it too.
    struct Special : Marker {};
    SceneObject& a = w.CreateObject("a");
    SceneObject& b = w.CreateObject("b");
    Marker* ma = &a.AddComponent<Marker>();
    ASSERT_EQ(w.FindComponents<Marker>(), (std::vector<Marker*>{ma}));  // asked once: the answer is kept

    // Filled in by the steps themselves. That is why a step's expected list is a function called
    // after its change: a list built up front would have copied these null pointers.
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
             // The component is made while its parent is still active, so it has to leave the
             // finds together with the parent in the next statement.
             child = &w.CreateObject("c", &b).AddComponent<Marker>();
             b.SetActive(false);
         },
         [&] { return std::vector{ma}; }},
        {"the parent is active again", [&] { b.SetActive(true); }, [&] { return std::vector{ma, sb, child}; }},
        {"a component is destroyed",
         [&] {
             // The frame completes the destroy. From here on ma points to a dead component, and
             // the later steps leave it out.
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
        // The single find must agree with the list: its first element, or null when the list is
        // empty.
        EXPECT_EQ(w.FindComponent<Marker>(), want.empty() ? nullptr : want.front()) << step.what;
    }
    EXPECT_EQ(w.FindComponent<Special>(), nullptr);
}

}  // namespace
}  // namespace pf

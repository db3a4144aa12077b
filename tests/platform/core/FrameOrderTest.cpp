/*
 * Pins down the order in which a frame calls subsystems and components, and how many physics steps
 * a frame's length yields. Everything called appends a string to one journal, and a test runs
 * frames of chosen lengths and compares or counts the entries. Most tests clear the journal
 * between steps so that a check sees only the latest frame.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

using test::AddRecorder;

// Marks the subsystem phases in the same journal the recorders write to, which shows where
// component ticks fall between them.
class PhaseProbe : public Subsystem {
public:
    explicit PhaseProbe(std::vector<std::string>& j) : journal(j) {}
    void BeginFrame() override { journal.push_back("input"); }
    void PhysicsStep(float) override { journal.push_back("physics-step"); }
    void DispatchUi() override { journal.push_back("ui"); }
    void Animate(float) override { journal.push_back("animate"); }
    void Render() override { journal.push_back("render"); }
    void EndFrame() override { journal.push_back("end"); }
    std::vector<std::string>& journal;
};

TEST(FrameOrder, callbacks_run_in_the_frame_order) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    rt.AddSubsystem(std::make_unique<PhaseProbe>(j));
    SceneObject& o = rt.world().CreateObject("a");
    AddRecorder(o, j, "a");
    // Creation and enabling happen while the component is added, before any frame.
    EXPECT_EQ(j, (std::vector<std::string>{"a.create", "a.enable"}));
    j.clear();

    rt.Frame(0.0);  // the first frame measures no time: no physics step
    EXPECT_EQ(j, (std::vector<std::string>{"input", "a.first", "ui", "a.frame", "animate", "a.late", "render",
                                           "end"}));
    j.clear();
    // 0.02 s is exactly one physics step. Components get their physics tick before the subsystem
    // steps, and "a.first" does not come again.
    rt.Frame(0.02);
    EXPECT_EQ(j, (std::vector<std::string>{"input", "a.physics", "physics-step", "ui", "a.frame", "animate",
                                           "a.late", "render", "end"}));
}

TEST(FrameOrder, physics_steps_follow_scaled_time) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    AddRecorder(rt.world().CreateObject("a"), j, "a");
    // Spends the frame that measures no time, so the 0.05 s below counts in full.
    rt.Frame(0.0);
    auto physicsCount = [&] { return std::count(j.begin(), j.end(), "a.physics"); };

    j.clear();
    rt.Frame(0.05);  // two and a half steps: two now, the half carries over
    EXPECT_EQ(physicsCount(), 2);
    j.clear();
    // The 0.01 s carried over and this 0.01 s make one whole step of 0.02 s.
    rt.Frame(0.01);
    EXPECT_EQ(physicsCount(), 1);

    Time::SetTimeScale(0.0f);
    j.clear();
    // With a scale of 0 no scaled time passes and no step runs, while the unscaled delta still
    // shows the real 0.1 s.
    rt.Frame(0.1);
    EXPECT_EQ(physicsCount(), 0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);

    Time::SetTimeScale(1.0f);
    j.clear();
    rt.Frame(5.0);  // a long stall is capped, not replayed for seconds
    // Uncapped, 5 s would be 250 steps. 16 or 17 steps mean about a third of a second is
    // simulated; the range leaves room for a part step.
    EXPECT_LE(physicsCount(), 17);
    EXPECT_GE(physicsCount(), 16);
}

TEST(FrameOrder, every_creation_runs_before_any_first_tick_and_first_ticks_before_frame_ticks) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    SceneObject& a = rt.world().CreateObject("a");
    SceneObject& b = rt.world().CreateObject("b");
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    rt.Frame(0.0);
    // Each tick phase goes through both objects, in the order they were created, before the next
    // phase starts.
    EXPECT_EQ(j, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.first", "b.first",
                                           "a.frame", "b.frame", "a.late", "b.late"}));
}

TEST(FrameOrder, an_object_made_during_a_frame_ticks_from_the_next_frame) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    struct Spawner : Component {
        std::vector<std::string>* j = nullptr;
        // Limits it to one new object; otherwise the second frame would add creation entries to
        // the journal.
        bool spawned = false;
        void OnFrameTick() override {
            if (spawned) return;
            spawned = true;
            test::AddRecorder(world().CreateObject("late"), *j, "late");
        }
    };
    rt.world().CreateObject("s").AddComponent<Spawner>().j = &j;
    rt.Frame(0.0);
    // Creation and enabling run at once in the middle of the frame, but the late pass that follows
    // in the same frame already leaves the new object out.
    EXPECT_EQ(j, (std::vector<std::string>{"late.create", "late.enable"}));
    j.clear();
    rt.Frame(0.01);
    EXPECT_EQ(j, (std::vector<std::string>{"late.first", "late.frame", "late.late"}));
}

TEST(FrameOrder, components_without_a_tick_leave_it_and_the_others_keep_their_order) {
    std::vector<std::string> j;  // outlives the runtime, whose shutdown still calls back
    Runtime rt;
    struct Still : Component {};  // no tick at all
    struct OnlyLate : Component {
        std::vector<std::string>* j = nullptr;
        void OnLateTick() override { j->push_back("only.late"); }
    };
    // Shares its journal pointer with Derived, whose single frame tick therefore writes two
    // entries in a row.
    struct FrameTicker : Component {
        std::vector<std::string>* j = nullptr;
        void OnFrameTick() override { j->push_back("parent.frame"); }
    };
    struct Derived : FrameTicker {  // calls its parent's override, then its own part
        void OnFrameTick() override {
            FrameTicker::OnFrameTick();
            j->push_back("derived.frame");
        }
    };
    SceneObject& o = rt.world().CreateObject("o");
    // The tickless components stand first and in the middle, so taking them out of a pass would
    // show if it moved their neighbours.
    o.AddComponent<Still>();
    AddRecorder(o, j, "a");
    o.AddComponent<OnlyLate>().j = &j;
    o.AddComponent<Still>();
    o.AddComponent<Derived>().j = &j;
    AddRecorder(rt.world().CreateObject("p"), j, "b");
    j.clear();
    // Within a phase, components of one object run in the order they were added, and object "o"
    // comes before "p". A zero-length frame adds no physics entries.
    const std::vector<std::string> frame{"a.first", "b.first", "a.frame", "parent.frame", "derived.frame",
                                         "b.frame", "a.late", "only.late", "b.late"};
    rt.Frame(0.0);
    EXPECT_EQ(j, frame);
    for (int pass = 0; pass < 2; ++pass) {  // after the idle ones left each pass
        j.clear();
        rt.Frame(0.0);
        // Skips the two first ticks, which run only once.
        EXPECT_EQ(j, std::vector<std::string>(frame.begin() + 2, frame.end()));
    }
}

}  // namespace
}  // namespace pf

/*
 * Exercises coroutines started on a component, checking in which frame each one resumes and what
 * brings it to an end. The sequences write "name@frame" marks into the Runner they are handed,
 * while the tests step a Runtime by hand at 60 frames a second and compare the marks. Every
 * sequence holds a bare Runner pointer, so its body may go on only while that component exists.
 * Tests that compare exact frame numbers run one frame first, so that the first sequence starts
 * with the count at 0.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sequence/Sequence.h"

namespace pf {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs a sequence given to it and records the frame of each step.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    void Mark(const std::string& s) { steps.push_back(s + "@" + std::to_string(Time::frameCount())); }
};

Sequence WaitsOneOfEach(Runner* r) {
    r->Mark("start");
    co_await NextFrame{};
    r->Mark("frame");
    co_await WaitSeconds{0.5f};
    r->Mark("scaled");
    co_await WaitRealSeconds{0.25f};
    r->Mark("real");
    co_await NextPhysicsTick{};
    r->Mark("physics");
}

TEST(Sequences, each_wait_resumes_when_it_is_over) {
    Runtime rt;
    Runner& r = rt.world().CreateObject("r").AddComponent<Runner>();
    rt.Frame(kFrame);  // frame 0
    // The body runs up to its first wait inside StartSequence, so "start" is recorded before
    // another frame runs.
    r.StartSequence(WaitsOneOfEach(&r));
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start@0"}));
    rt.RunFrames(60, kFrame);
    // 0.5 s after frame 1 is frame 31; 0.25 s of real time after that is frame 46; the next
    // physics tick comes in frame 47 (steps fall every 1.2 frames at 60 fps).
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start@0", "frame@1", "scaled@31", "real@46", "physics@47"}));
}

Sequence ScaledThenDone(Runner* r) {
    co_await WaitSeconds{0.1f};
    r->Mark("scaled");
}
Sequence RealThenDone(Runner* r) {
    co_await WaitRealSeconds{0.1f};
    r->Mark("real");
}
Sequence PhysicsThenDone(Runner* r) {
    co_await NextPhysicsTick{};
    r->Mark("physics");
}

TEST(Sequences, time_scale_zero_holds_scaled_waits_and_physics_ticks_but_not_real_waits) {
    Runtime rt;
    Runner& r = rt.world().CreateObject("r").AddComponent<Runner>();
    rt.Frame(kFrame);
    Time::SetTimeScale(0.0f);
    r.StartSequence(ScaledThenDone(&r));
    r.StartSequence(RealThenDone(&r));
    r.StartSequence(PhysicsThenDone(&r));
    // 30 frames make 0.5 s of real time, well past the 0.1 s wait, so the real wait ends while the
    // other two hold.
    rt.RunFrames(30, kFrame);
    ASSERT_EQ(r.steps.size(), 1u);
    EXPECT_EQ(r.steps[0].substr(0, 4), "real");
    Time::SetTimeScale(1.0f);
    // Ten frames at scale 1 give about 0.167 s, enough for the 0.1 s scaled wait and for a physics
    // tick. The real wait is already over and adds no second mark.
    rt.RunFrames(10, kFrame);
    EXPECT_EQ(r.steps.size(), 3u);
}

// Has no end of its own, so when it is found not running, something outside its body ended it.
Sequence Forever(Runner* r) {
    for (;;) {
        r->Mark("tick");
        co_await NextFrame{};
    }
}

TEST(Sequences, end_when_stopped_destroyed_or_deactivated_but_not_when_disabled) {
    Runtime rt;
    auto& world = rt.world();
    struct Case {
        const char* what;
        std::function<void(Runner&, SequenceHandle)> act;
        bool keepsRunning;
    };
    std::vector<Case> cases = {
        {"stopped", [](Runner& r, SequenceHandle h) { r.StopSequence(h); }, false},
        {"stop all", [](Runner& r, SequenceHandle) { r.StopAllSequences(); }, false},
        {"destroyed", [&](Runner& r, SequenceHandle) { world.Destroy(r.object()); }, false},
        {"parent deactivated", [](Runner& r, SequenceHandle) { r.object().parent()->SetActive(false); }, false},
        {"component disabled", [](Runner& r, SequenceHandle) { r.SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SceneObject& parent = world.CreateObject("parent");
        Runner& r = world.CreateObject("r", &parent).AddComponent<Runner>();
        // Tells after the act whether r still exists; in the "destroyed" case the reactivation
        // check below is skipped.
        Ref<Runner> ref(&r);
        SequenceHandle h = r.StartSequence(Forever(&r));
        rt.Frame(kFrame);
        c.act(r, h);
        rt.RunFrames(3, kFrame);
        // The world is asked by handle, not through r, because r may be gone by now.
        EXPECT_EQ(world.sequences().IsRunning(h), c.keepsRunning) << c.what;
        if (ref) {
            // Reactivating does not bring a stopped sequence back.
            parent.SetActive(true);
            rt.RunFrames(2, kFrame);
            EXPECT_EQ(world.sequences().IsRunning(h), c.keepsRunning) << c.what;
        }
        world.Destroy(parent);
        rt.Frame(kFrame);
    }
}

TEST(Sequences, starting_on_an_inactive_object_does_nothing_and_logs) {
    Runtime rt;
    LogCapture log;
    SceneObject& o = rt.world().CreateObject("sleeper");
    Runner& r = o.AddComponent<Runner>();
    o.SetActive(false);
    SequenceHandle h = r.StartSequence(Forever(&r));
    EXPECT_FALSE(h.valid());
    // Forever leaves a mark before its first wait, so an empty list shows that its body never
    // began.
    EXPECT_TRUE(r.steps.empty());
    EXPECT_TRUE(log.Contains("'sleeper' is inactive"));
}

Sequence Inner(Runner* r) {
    r->Mark("inner-start");
    co_await NextFrame{};
    r->Mark("inner-end");
}
Sequence Outer(Runner* r) {
    r->Mark("outer-start");
    co_await Inner(r);
    r->Mark("outer-end");
}
Sequence StopsItsOwnObject(Runner* r) {
    r->Mark("a");
    r->object().SetActive(false);  // ends this very sequence once it suspends
    co_await NextFrame{};
    r->Mark("never");
}

TEST(Sequences, nested_sequences_run_inside_the_outer_one_and_a_sequence_may_end_itself) {
    Runtime rt;
    Runner& r = rt.world().CreateObject("r").AddComponent<Runner>();
    rt.Frame(kFrame);
    r.StartSequence(Outer(&r));
    rt.RunFrames(2, kFrame);
    // Awaiting Inner starts it in the same frame, and its end resumes Outer in the same frame too:
    // nesting costs no extra frame.
    EXPECT_EQ(r.steps, (std::vector<std::string>{"outer-start@0", "inner-start@0", "inner-end@1", "outer-end@1"}));

    r.steps.clear();
    SequenceHandle h = r.StartSequence(StopsItsOwnObject(&r));
    rt.RunFrames(2, kFrame);
    // Three frames have run by the second start, hence frame 2. Had the sequence resumed after its
    // wait, a "never@3" would follow.
    EXPECT_EQ(r.steps, (std::vector<std::string>{"a@2"}));
    EXPECT_FALSE(rt.world().sequences().IsRunning(h));
}

}  // namespace
}  // namespace pf

/*
 * Checks how an animation curve turns a time into a value and how it is read from JSON. The
 * evaluation tests compare hand-computed values for the segments, for times outside the keys and
 * for searches that start from a remembered segment. The data tests parse curves, first directly
 * and then as a field of a registered component, and expect each bad input to be refused with its
 * reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/AnimationCurve.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataNode.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

// An infinite tangent marks a step: the segment holds its left value instead of being
// interpolated.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveEval, hermite_segments_follow_their_tangents) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Explicit slopes: out 2 at (0, 0), in 0 at (2, 4); s = 0.5 gives h10 * 2 * 2 + h01 * 4 = 0.5 + 2.
    const AnimationCurve sloped({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 4.0f, 0.0f, 0.0f}});
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    // With flat tangents the ease is 3s^2 - 2s^3; at s = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // A straight line would give 0.25, so the quarter points tell the two curves apart.
    const Case cases[] = {
        {&ease, 0.0f, 0.0f}, {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 0.75f, 0.84375f}, {&ease, 1.0f, 1.0f},
        {&line, 0.25f, 0.25f}, {&line, 0.9f, 0.9f},
        {&sloped, 1.0f, 2.5f}, {&sloped, 2.0f, 4.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurveEval, an_infinite_tangent_holds_the_left_value) {
    // A key lists time, value, in-tangent and out-tangent. The first segment steps because of its
    // left key's out-tangent, the second because of its right key's in-tangent.
    const AnimationCurve steps({{0.0f, 1.0f, 0.0f, kInf}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 9.0f, kInf, 0.0f}});
    EXPECT_EQ(steps.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(steps.Evaluate(0.999f), 1.0f);
    // Exactly on a key the new value already applies; the hold covers only times before it.
    EXPECT_EQ(steps.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(steps.Evaluate(1.7f), 5.0f);  // the right key's infinite in-tangent steps too
    EXPECT_EQ(steps.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurveEval, wrap_modes_before_and_after_the_keys) {
    // v = 10 t between t = 1 and t = 3: the key range does not start at 0, which catches wraps
    // that forget the first key's time.
    AnimationCurve c = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 30.0f);
    struct Case {
        WrapMode pre, post;
        float t, expected;
    };
    // The key range is 2 long. Loop at 3.5: 2.5 past the first key wraps to 0.5, so t = 1.5 and
    // the value 15. Loop at -2.5: -3.5 also wraps to 0.5, which needs a modulo that never goes
    // negative. PingPong at 3.5: 0.5 past the end runs backwards to t = 2.5, value 25; at 5.5 it
    // is going forward again, at t = 1.5.
    const Case cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, 0.0f, 10.0f},
        {WrapMode::Clamp, WrapMode::Clamp, 5.0f, 30.0f},
        {WrapMode::ClampForever, WrapMode::ClampForever, 100.0f, 30.0f},
        {WrapMode::Loop, WrapMode::Loop, 3.5f, 15.0f},
        {WrapMode::Loop, WrapMode::Loop, 4.0f, 20.0f},
        {WrapMode::Loop, WrapMode::Loop, 0.0f, 20.0f},
        {WrapMode::Loop, WrapMode::Loop, -2.5f, 15.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 3.5f, 25.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 5.5f, 15.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 0.5f, 15.0f},
        {WrapMode::Clamp, WrapMode::Loop, 0.0f, 10.0f},  // each end has its own mode
        {WrapMode::Clamp, WrapMode::Loop, 3.5f, 15.0f},
        {WrapMode::PingPong, WrapMode::Clamp, 0.0f, 20.0f},
        {WrapMode::PingPong, WrapMode::Clamp, 7.0f, 30.0f},
    };
    for (const Case& k : cases) {
        c.preWrapMode = k.pre;
        c.postWrapMode = k.post;
        EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f) << "t=" << k.t << " pre " << int(k.pre) << " post " << int(k.post);
    }
}

// A clip keeps each curve's last segment to start its next search there: whatever order the
// times come in (forward, back, jumps, on keys, wrapped, a stale segment from a longer curve),
// the value is the one a fresh search gives.
TEST(AnimationCurveEval, a_kept_segment_never_changes_the_value) {
    AnimationCurve c({{0.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 3.0f, 3.0f},
                      {2.0f, 4.0f, 0.0f, kInf}, {3.0f, 1.0f, 0.0f, 0.0f}});
    c.postWrapMode = WrapMode::Loop;
    const float times[] = {0.1f, 0.2f, 0.6f, 1.9f, 2.0f, 2.5f, 0.5f, 0.0f, 2.99f, 3.4f, 7.7f, 1.0f, 0.49f, -1.0f, 3.0f};
    // Five keys make four segments, 0 to 3, so 40 stands for an index kept from a longer curve.
    for (std::size_t start : {std::size_t{0}, std::size_t{2}, std::size_t{3}, std::size_t{40}}) {
        // Declared outside the inner loop so that each evaluation starts from the segment the
        // previous one left behind.
        std::size_t segment = start;
        for (float t : times) EXPECT_EQ(c.Evaluate(t, segment), c.Evaluate(t)) << "t=" << t << " from " << start;
    }
}

TEST(AnimationCurveEval, degenerate_curves_and_key_insertion) {
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    AnimationCurve one({{2.0f, 7.0f, 0.0f, 0.0f}});
    // A single key gives a range of length zero, which a loop cannot wrap into; the key's value
    // applies everywhere.
    one.postWrapMode = WrapMode::Loop;
    EXPECT_EQ(one.Evaluate(-5.0f), 7.0f);
    EXPECT_EQ(one.Evaluate(50.0f), 7.0f);

    AnimationCurve c;
    // AddKey returns the index where the key landed, which is why the key at time 0 also gets 0:
    // it goes in front of the one at time 1.
    EXPECT_EQ(c.AddKey({1.0f, 1.0f}), 0);
    EXPECT_EQ(c.AddKey({0.0f, 0.0f}), 0);
    EXPECT_EQ(c.AddKey({2.0f, 0.0f}), 2);
    EXPECT_EQ(c.AddKey({1.0f, 5.0f}), -1);  // that time has a key
    ASSERT_EQ(c.length(), 3u);
    // The refused key did not overwrite the value that was already at that time.
    EXPECT_EQ(c.keys()[1].value, 1.0f);
    c.SetTangents(TangentMode::Smooth);
    // The neighbours are (0, 0) and (2, 0), so the slope is (0 - 0) / (2 - 0) = 0.
    EXPECT_EQ(c.keys()[1].inTangent, 0.0f);  // a peak: the slope through its neighbours is flat
    c.SetTangents(TangentMode::Linear);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(1.5f), 0.5f, 1e-6f);
}

// The text must be well-formed JSON, or the test fails here. Whether it describes a valid curve is
// reported through ok and error.
AnimationCurve Parse(const std::string& json, std::string& error, bool& ok) {
    DataDocument doc;
    std::string parseError;
    EXPECT_TRUE(doc.Parse(json, parseError)) << parseError;
    AnimationCurve c;
    ok = AnimationCurve::FromData(doc.root(), c, error);
    return c;
}

TEST(AnimationCurveData, reads_keys_tangents_and_wraps) {
    std::string error;
    bool ok = false;
    AnimationCurve smooth = Parse("[[0, 0], [1, 1]]", error, ok);
    ASSERT_TRUE(ok) << error;
    // Without a tangent mode two keys give an ease; linear tangents would give 0.25 here.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);

    // Mixes the key forms: time and value, a named object, and time, value, in and out. "wrap"
    // sets both ends and "postWrap" then replaces the later one.
    AnimationCurve c = Parse(R"({"keys": [[0, 0], {"time": 1, "value": 2, "out": "inf"}, [3, 0, 1, 1]],
                                 "tangents": "linear", "wrap": "Loop", "postWrap": "PingPong"})",
                             error, ok);
    ASSERT_TRUE(ok) << error;
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);  // linear up to the step
    EXPECT_EQ(c.Evaluate(2.0f), 2.0f);           // held by the step
    EXPECT_EQ(c.keys()[2].inTangent, 1.0f);      // authored tangents win
    EXPECT_EQ(c.preWrapMode, WrapMode::Loop);
    EXPECT_EQ(c.postWrapMode, WrapMode::PingPong);

    const std::pair<const char*, const char*> bad[] = {
        {"[[1, 0], [0, 1]]", "times must rise"},
        {"[[0, 0, 1]]", "a key must be"},
        {R"({"keys": [[0, 0]], "tangents": "wobbly"})", "\"tangents\" must be"},
        {R"({"keys": [[0, 0]], "wrap": "Bounce"})", "a wrap mode must be"},
        {R"({"keys": [[0, 0]], "speed": 2})", "unknown key \"speed\""},
        {"3", "a curve is a list of keys"},
    };
    for (const auto& [json, reason] : bad) {
        // Cleared for each row so that a reason left from the previous one cannot satisfy the
        // search.
        error.clear();
        Parse(json, error, ok);
        EXPECT_FALSE(ok) << json;
        EXPECT_NE(error.find(reason), std::string::npos) << json << ": " << error;
    }
}

// A component with a curve field, as the tap icon and the vault door have.
struct Pulser : Component {
    AnimationCurve curve;
    // Ties the JSON key "curve" to the member; the same name appears in the error message checked
    // below.
    static void DescribeFields(FieldTable<Pulser>& t) { t.Field("curve", &Pulser::curve); }
};

TEST(AnimationCurveData, scene_data_fills_curve_fields_and_names_bad_ones) {
    // Registration has to come before Find, which looks the type up by this name.
    ComponentRegistry::Register<Pulser>("Pulser");
    Runtime rt;
    SceneObject& o = rt.world().CreateObject("TapIcon");
    auto& p = o.AddComponent<Pulser>();
    const ComponentRegistry::Type* type = ComponentRegistry::Find("Pulser");
    ASSERT_NE(type, nullptr);
    DataDocument doc;
    std::string error;
    ASSERT_TRUE(doc.Parse(R"({"curve": {"keys": [[0, 1], [0.5, 1.3], [1, 1]], "wrap": "Loop"}})", error));
    LoadContext ctx("templates/TapIcon.json", rt.assets());
    // Supplies the object and component names that the error message starts with.
    ctx.SetPlace("TapIcon", "Pulser");
    ASSERT_TRUE(type->readFields(p, doc.root(), ctx));
    // Time 10.5 loops to 0.5, the middle key, so the wrap mode must have been read along with the
    // keys.
    EXPECT_NEAR(p.curve.Evaluate(10.5f), 1.3f, 1e-5f);

    // Both keys are at time 0, which breaks the rule that times must rise.
    ASSERT_TRUE(doc.Parse(R"({"curve": [[0, 1], [0, 2]]})", error));
    EXPECT_FALSE(type->readFields(p, doc.root(), ctx));
    // The context is the one used for the good read, so a count of one also shows that the good
    // read reported nothing.
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_NE(ctx.errors()[0].find("templates/TapIcon.json: object 'TapIcon', component 'Pulser', field 'curve'"),
              std::string::npos)
        << ctx.errors()[0];
}

}  // namespace
}  // namespace pf

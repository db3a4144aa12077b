/*
 * Drives Animator state machines through their parameters and checks the state, the blend and the
 * pose after exact amounts of game time. Controllers are parsed from JSON text or files, which
 * turns clip paths into clips, so the clips must be in the asset cache or on disk first. Setting a
 * parameter changes no state by itself: transitions are decided in the next pass, so the tests set
 * values, run frames and then read. The data tests check that a faulty controller is refused as a
 * whole, with a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AnimTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/data/DataNode.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

using test::AnimRig;
using test::kFrame;

// The creature's controller: idle and walk blend on "Walking"/"Velocity", any state freezes on
// "FrozenByEffigy", the "GrabPlayer" trigger plays the grab once and returns to idle.
const char* kCreature = R"({
  "parameters": [{"name": "Velocity", "type": "Float"}, {"name": "Walking", "type": "Bool"},
                 {"name": "FrozenByEffigy", "type": "Bool"}, {"name": "GrabPlayer", "type": "Trigger"},
                 {"name": "Mood", "type": "Float", "default": 0.5}],
  "states": [{"name": "Idle", "clip": "anim/idle.json"},
             {"name": "Walk", "clip": "anim/walk.json", "speedParameter": "Velocity"},
             {"name": "Frozen"},
             {"name": "Grab", "clip": "anim/grab.json"}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Walk", "duration": 0.25, "conditions": [["Walking", "If"], ["Velocity", "Greater", 0.1]]},
    {"from": "Walk", "to": "Idle", "duration": 0.25, "conditions": [["Walking", "IfNot"]]},
    {"from": "Any", "to": "Frozen", "duration": 0, "conditions": [["FrozenByEffigy", "If"]]},
    {"from": "Frozen", "to": "Idle", "duration": 0, "conditions": [["FrozenByEffigy", "IfNot"]]},
    {"from": "Any", "to": "Grab", "duration": 0, "conditions": [["GrabPlayer", "If"]]},
    {"from": "Grab", "to": "Idle", "duration": 0, "exitTime": 1}]})";

// Gives back null with the reason in `error` when the controller is refused. A JSON syntax error
// is a different matter: it fails the calling test through EXPECT_TRUE, so refusal cases must
// still be well-formed JSON.
std::shared_ptr<AnimatorController> ParseController(AssetCache& assets, const char* json, std::string& error) {
    DataDocument doc;
    std::string parseError;
    EXPECT_TRUE(doc.Parse(json, parseError)) << parseError;
    return AnimatorController::FromData(doc.root(), assets, error);
}

struct CreatureRig : AnimRig {
    SceneObject& body = rt.world().CreateObject("Ruveva");
    Animator* animator = nullptr;

    CreatureRig() {
        // The clips are put in the cache under the paths kCreature names, so parsing finds them
        // without files. This has to come before ParseController, since a clip that cannot be
        // loaded makes it refuse the controller.
        rt.assets().Put<AnimationClip>("anim/idle.json", test::HoldClip("idle", AnimatedProperty::PositionX, 0.0f));
        auto walk = test::LinearClip("walk", "", AnimatedProperty::PositionZ, 0.0f, 1.0f, 1.0f, WrapMode::Loop);
        // Walk holds x at 10 where idle holds it at 0, so x / 10 shows how far a blend has got,
        // while z shows how long the walk has run.
        walk->AddCurve("", AnimatedProperty::PositionX, AnimationCurve::Constant(0.0f, 1.0f, 10.0f));
        rt.assets().Put<AnimationClip>("anim/walk.json", walk);
        rt.assets().Put<AnimationClip>("anim/grab.json",
                                       test::LinearClip("grab", "", AnimatedProperty::PositionY, 0.0f, 2.0f, 0.5f));
        std::string error;
        auto owned = std::make_unique<Animator>();
        // Set before the component is added, because the Animator enters its default state on
        // being added: the tests read \"Idle\" before running a frame.
        owned->controller = ParseController(rt.assets(), kCreature, error);
        EXPECT_NE(owned->controller, nullptr) << error;
        animator = static_cast<Animator*>(&body.AddComponent(std::move(owned)));
    }
    Vec3 pos() const { return body.transform().localPosition(); }
};

TEST(AnimatorStates, parameters_drive_a_blended_transition) {
    CreatureRig rig;
    Animator& a = *rig.animator;
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(a.GetFloat("Mood"), 0.5f);
    EXPECT_FALSE(a.GetBool("Walking"));
    a.SetBool("Walking", true);
    rig.Run(0.25);
    EXPECT_EQ(a.currentState(), "Idle");  // every condition must hold: Velocity is still 0
    a.SetFloat("Velocity", 1.0f);
    rig.Run(kFrame);
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(a.nextState(), "Walk");
    // The frame that started the transition already counts towards it, so it is taken off here:
    // 0.125 of 0.25 s is a weight of 0.5.
    rig.Run(0.125 - kFrame);
    EXPECT_NEAR(rig.pos().x, 5.0f, 1e-3f);  // halfway between idle (0) and walk (10)
    rig.Run(0.125);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_EQ(a.currentState(), "Walk");
    EXPECT_NEAR(rig.pos().x, 10.0f, 1e-3f);
    EXPECT_NEAR(rig.pos().z, 0.25f, 1e-3f);  // the walk ran from the transition's start
    // The speed parameter scales the walk.
    a.SetFloat("Velocity", 2.0f);
    // Twice the speed for 0.25 s adds 0.5 to the 0.25 already walked.
    rig.Run(0.25);
    EXPECT_NEAR(rig.pos().z, 0.75f, 1e-3f);
    a.SetBool("Walking", false);
    rig.Run(0.5);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_NEAR(rig.pos().x, 0.0f, 1e-3f);
}

TEST(AnimatorStates, a_trigger_fires_once_and_is_used_up) {
    CreatureRig rig;
    Animator& a = *rig.animator;
    a.SetTrigger("GrabPlayer");
    a.ResetTrigger("GrabPlayer");
    rig.Run(kFrame);
    EXPECT_EQ(a.currentState(), "Idle");  // reset before the pass saw it
    a.SetTrigger("GrabPlayer");
    EXPECT_TRUE(a.GetBool("GrabPlayer"));
    // The transition has duration 0, so the state changes within this pass, and the grab already
    // advances by this frame.
    rig.Run(kFrame);
    EXPECT_EQ(a.currentState(), "Grab");
    EXPECT_FALSE(a.GetBool("GrabPlayer"));  // consumed by the transition
    rig.Run(0.25);
    // The grab climbs 2 units in 0.5 s, so 4 per second. With the entry frame it has run 17/64 s:
    // 4 * 17/64 = 1.0625.
    EXPECT_NEAR(rig.pos().y, 1.0f + 2.0f / 32.0f, 1e-3f);
    // Now 33/64 s have passed, more than the clip's 0.5 s. That meets the exit time of 1, which
    // counts in clip lengths and not in seconds.
    rig.Run(0.25);
    EXPECT_EQ(a.currentState(), "Idle");  // back once the grab played through
    EXPECT_NEAR(rig.pos().y, 2.0f, 1e-3f);  // idle does not animate y: the grab's end pose stays
}

TEST(AnimatorStates, any_state_transitions_do_not_re_enter_their_state) {
    CreatureRig rig;
    Animator& a = *rig.animator;
    a.SetBool("FrozenByEffigy", true);
    rig.Run(kFrame);
    EXPECT_EQ(a.currentState(), "Frozen");
    rig.Run(0.5);
    EXPECT_EQ(a.currentState(), "Frozen");
    // A state without a clip lasts 1 s; the freeze was not restarted (its entry frame counts too).
    EXPECT_NEAR(a.normalizedTime(), 33.0f / 64.0f, 1e-4f);
    // The freeze comes first in the file but does not re-enter its own state, so the grab fires.
    a.SetTrigger("GrabPlayer");
    // One frame only: FrozenByEffigy is still true, so from Grab the next pass would find the
    // condition for Frozen met again.
    rig.Run(kFrame);
    EXPECT_EQ(a.currentState(), "Grab");
}

TEST(AnimatorStates, jumping_to_a_state_and_starting_over_when_shown_again) {
    CreatureRig rig;
    Animator& a = *rig.animator;
    a.SetBool("FrozenByEffigy", true);
    a.SetFloat("Mood", 2.0f);
    // Play changes the state at once. No frame runs before the check, as a pass would act on
    // FrozenByEffigy.
    a.Play("Walk");
    EXPECT_EQ(a.currentState(), "Walk");
    // Switching the object off and on puts the Animator back to its default state and each
    // parameter to its default: false for the bool, the authored 0.5 for Mood.
    rig.body.SetActive(false);
    rig.body.SetActive(true);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FALSE(a.GetBool("FrozenByEffigy"));
    EXPECT_EQ(a.GetFloat("Mood"), 0.5f);
}

TEST(AnimatorStates, mistakes_are_logged_once_and_change_nothing) {
    CreatureRig rig;
    Animator& a = *rig.animator;
    LogCapture cap;
    a.SetFloat("Speed", 3.0f);
    a.SetFloat("Speed", 4.0f);
    EXPECT_EQ(a.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(cap.Count("Animator on 'Ruveva': there is no parameter 'Speed'"), 1);
    // Parameters keep their declared type, so the write is dropped and Velocity stays 0 instead of
    // becoming 1.
    a.SetBool("Velocity", true);
    EXPECT_TRUE(cap.ContainsError("parameter 'Velocity' is a float, not a bool"));
    EXPECT_EQ(a.GetFloat("Velocity"), 0.0f);
    a.Play("Dance");
    EXPECT_TRUE(cap.ContainsError("there is no state 'Dance'"));
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST(AnimatorStates, without_a_controller_parameters_are_plain_values) {
    AnimRig rig;
    Animator& a = rig.rt.world().CreateObject("Hands").AddComponent<Animator>();
    LogCapture cap;
    a.SetFloat("WalkSpeed", 0.7f);
    a.SetBool("Walking", true);
    a.SetTrigger("GrabPlayer");
    rig.Run(0.1);
    EXPECT_FLOAT_EQ(a.GetFloat("WalkSpeed"), 0.7f);
    EXPECT_TRUE(a.GetBool("Walking"));
    // With no controller there is no transition to use the trigger up, so it stays set across
    // frames.
    EXPECT_TRUE(a.GetBool("GrabPlayer"));
    EXPECT_EQ(a.currentState(), "");
    EXPECT_FALSE(cap.ContainsError(""));
}

TEST(AnimatorControllerData, bad_controllers_are_refused_with_the_reason) {
    AnimRig rig;
    rig.rt.assets().Put<AnimationClip>("anim/idle.json", test::HoldClip("idle", AnimatedProperty::PositionX, 0.0f));
    // Each case pairs a controller with a piece of the message it must produce. Matching a piece
    // leaves the rest of the wording free to change.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "must name states"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["Go", "If"]]}]})",
         "there is no parameter 'Go'"},
        {R"({"parameters": [{"name": "V", "type": "Float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [["V", "If"]]}]})", "cannot be tested with If"},
        {R"({"parameters": [{"name": "V", "type": "Float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [["V", "Greater"]]}]})", "needs a threshold"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A"}]})", "needs an \"exitTime\""},
        {R"({"parameters": [{"name": "V", "type": "Integer"}], "states": [{"name": "A"}]})", "\"type\" must be"},
        {R"({"states": [{"name": "A", "clip": "anim/nothing.json"}]})", "the clip could not be loaded"},
        {R"({"states": [{"name": "A", "speedParameter": "V"}]})", "must name a Float parameter"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "\"defaultState\" must name a state"},
        {R"({"states": [{"name": "A", "loop": true}]})", "unknown key \"loop\""},
    };
    for (const auto& [json, reason] : cases) {
        // A fresh string for each case, so a reason left by the case before cannot satisfy the
        // search.
        std::string error;
        LogCapture cap;  // the missing clip logs its own line
        EXPECT_EQ(ParseController(rig.rt.assets(), json, error), nullptr) << json;
        EXPECT_NE(error.find(reason), std::string::npos) << json << "\n  -> " << error;
    }
}

TEST(AnimatorControllerData, scene_data_names_the_controller_file) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("pf_anim_ctrl_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "anim");
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "anim" / "bob.json") << R"({"wrap": "Loop", "curves": [
        {"property": "localPosition.y", "keys": [[0, 0], [0.5, 0.1], [1, 0]]}]})";
    std::ofstream(dir / "anim" / "hands.controller.json") << R"({
        "parameters": [{"name": "WalkSpeed", "type": "Float"}],
        "states": [{"name": "Rest"}, {"name": "Bob", "clip": "anim/bob.json", "speedParameter": "WalkSpeed"}],
        "transitions": [{"from": "Rest", "to": "Bob", "duration": 0, "conditions": [["WalkSpeed", "Greater", 0.05]]},
                        {"from": "Bob", "to": "Rest", "duration": 0.2, "conditions": [["WalkSpeed", "Less", 0.05]]}]})";
    // The number before the dash is the index that LoadSceneNow(0) asks for.
    std::ofstream(dir / "scenes" / "0-hands.json") << R"({"objects": [{"name": "Hands", "components": [
        {"type": "Animator", "controller": "anim/hands.controller.json", "speed": 1.5}]}]})";
    {
        // The runtime lives in its own block, so it is gone before the directory is deleted below.
        Runtime rt(RuntimeOptions{dir});
        InstallAnimation(rt);
        ASSERT_TRUE(rt.LoadSceneNow(0));
        Animator* a = rt.world().FindComponent<Animator>();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->controller, nullptr);
        EXPECT_FLOAT_EQ(a->speed, 1.5f);
        EXPECT_EQ(a->currentState(), "Rest");  // the first state is the default
        a->SetFloat("WalkSpeed", 1.0f);
        // 16 of the 17 frames move the clip: 16/64 s * speed 1.5 * WalkSpeed 1 = 0.375 of the 1 s
        // clip.
        rt.RunFrames(1 + 16, kFrame);  // 0.25 s at speed 1.5
        EXPECT_EQ(a->currentState(), "Bob");
        EXPECT_NEAR(a->normalizedTime(), 0.375f, 1e-4f);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pf

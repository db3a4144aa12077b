/*
 * Covers the Ruveva's everyday behaviour: choosing its speed, freezing while watched, losing
 * interest over time, the effigy freeze, being switched off, pressing through doors and its part
 * of the trace line. Most tests build a RuvevaTestWorld, set the Ruveva's public fields, step
 * physics ticks of 0.02 s and read the results from its agent, animator, renderer and sound. The
 * speed table and the flicker test call its methods directly instead. Timings are worked out in
 * ticks, so the checks depend on 50 ticks a second and on the player's rig ticking before the
 * Ruveva.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelInstance.h"

#include "RuvevaTestWorld.h"
#include "game/TraceWriter.h"
#include "hud/UiController.h"
#include "journal/UiScrapbook.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/SaveState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/Contact.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"
#include "security/SecurityController.h"
#include "world/Door.h"
#include "world/InteractiveCloset.h"

namespace rvtest {
namespace {

using pf::Vec3;

TEST(RuvevaSpeed, the_table_by_sight_interest_double_speed_override_multiplier_letter_and_waiting) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, 40.0f));
    // The letter flag is read through the HUD's scrapbook, so one has to be attached before the
    // table can switch reading on and off.
    auto& scrapbook = t.hud.root->AddComponent<rv::UiScrapbook>();
    t.hud.ui->uiScrapbook = pf::Ref<rv::UiScrapbook>(&scrapbook);
    struct Case {
        const char* name;
        bool sees;
        float interest;
        bool doubleSpeed;
        float override_;
        float multiplier;
        bool stopped, reading, waiting;
        float speed;
    };
    // An override of 0 means none, and the speed then comes from sight, hunting or patrolling.
    // Hunting needs interest above 1, so exactly 1 still patrols. Double speed adds 1 in sight or
    // hunting but lifts patrolling from 1.6 to 3. The multiplier applies last, 100 * 1.2 = 120,
    // except while the agent is stopped, and a letter or waiting gives 0 whatever the rest says.
    const Case cases[] = {
        {"sees the player", true, 17.0f, false, 0.0f, 1.0f, false, false, false, 6.5f},
        {"sees the player, double speed", true, 17.0f, true, 0.0f, 1.0f, false, false, false, 7.5f},
        {"hunting", false, 5.0f, false, 0.0f, 1.0f, false, false, false, 3.6f},
        {"hunting, double speed", false, 5.0f, true, 0.0f, 1.0f, false, false, false, 4.6f},
        {"interest just 1: patrolling", false, 1.0f, false, 0.0f, 1.0f, false, false, false, 1.6f},
        {"patrolling, double speed", false, 0.0f, true, 0.0f, 1.0f, false, false, false, 3.0f},
        {"six pages found, in sight", true, 17.0f, false, 0.0f, 2.0f, false, false, false, 13.0f},
        {"multiplier skipped while stopped", true, 17.0f, false, 0.0f, 2.0f, true, false, false, 6.5f},
        {"the vault's override", false, 0.0f, false, 100.0f, 1.2f, false, false, false, 120.0f},
        {"a letter is read", true, 17.0f, false, 100.0f, 2.0f, false, true, false, 0.0f},
        {"waiting for its first sight", false, 5.0f, false, 0.0f, 1.0f, false, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row writes all eight inputs and no tick runs in between, so nothing carries over
        // from the row before.
        rv::Ruveva& r = *t.ruveva;
        r.canSeePlayer = c.sees;
        r.interestInPlayer = c.interest;
        r.doDoubleSpeed = c.doubleSpeed;
        r.overrideSpeed = c.override_;
        r.speedMultiplier = c.multiplier;
        t.agent->isStopped = c.stopped;
        scrapbook.readingLetter = c.reading;
        r.startFrozen = c.waiting;
        EXPECT_NEAR(r.ChosenSpeed(), c.speed, 1e-4f);
    }
}

TEST(RuvevaSpeed, double_speed_comes_from_the_story_record_on_its_first_tick) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, 40.0f));
    auto& save = t.w.rt().world().CreateObject("Save").AddComponent<rv::SaveState>();
    // Has to be in the record before the first step, because the Ruveva takes the setting over on
    // its first tick.
    save.coreGameData.ruvevaIsDoubleSpeed = 1;
    t.Step(2);
    EXPECT_TRUE(t.ruveva->doDoubleSpeed);
    EXPECT_TRUE(t.anim->GetBool("Walking"));
}

// The Ruveva 12 m ahead and a little to the side, the player looking at it.
class Watched : public ::testing::Test {
protected:
    // The single tick matters to the tests: the Ruveva has been seen once and already stands
    // frozen when they begin.
    void SetUp() override {
        t.Face(Heading());
        t.Step();
    }
    float Heading() const {
        const Vec3 d = t.RuvevaPosition();
        // Heading 0 looks along +Z and grows towards +X, hence x before z. From (3, 12) this gives
        // about 14 degrees.
        return std::atan2(d.x, d.z) * pf::Mathf::kRad2Deg;
    }
    RuvevaTestWorld t{Vec3(3.0f, 0.0f, 12.0f)};
};

TEST_F(Watched, looked_at_it_stands_still_facing_the_camera_and_walks_on_once_looked_away) {
    const Vec3 start = t.RuvevaPosition();
    t.Step(50);
    EXPECT_TRUE(t.ruveva->isBeenLookedAt);
    EXPECT_TRUE(t.ruveva->canSeePlayer);
    EXPECT_TRUE(t.ruveva->isStill);
    EXPECT_TRUE(t.agent->isStopped);
    EXPECT_FALSE(t.anim->GetBool("Walking"));
    EXPECT_LT(glm::length(t.RuvevaPosition() - start), 0.01f);
    // It faces the camera: its heading points back at the player.
    const float facing = t.monster->transform().eulerAngles().y;
    // DeltaAngle takes the shorter way round, so 194 and -166 degrees count as the same heading.
    EXPECT_NEAR(std::abs(pf::Mathf::DeltaAngle(facing, Heading() + 180.0f)), 0.0f, 0.5f);

    t.Face(Heading() + 180.0f);
    t.Step();
    EXPECT_FALSE(t.ruveva->isBeenLookedAt);
    EXPECT_FALSE(t.ruveva->isStill);
    EXPECT_TRUE(t.anim->GetBool("Walking"));
    EXPECT_FALSE(t.agent->isStopped);
    const float before = t.FlatDistanceToPlayer();
    t.Step(50);
    EXPECT_LT(t.FlatDistanceToPlayer(), before - 3.0f);  // up to 6.5 m/s within the second
}

TEST_F(Watched, with_the_override_speed_it_never_freezes) {
    t.ruveva->overrideSpeed = 100.0f;
    // The tick in SetUp has already frozen it. Chase sets it moving again, so that the next tick
    // shows whether being seen with the override would freeze it once more.
    t.ruveva->Chase();
    t.Step();
    EXPECT_TRUE(t.ruveva->isBeenLookedAt);
    EXPECT_FALSE(t.ruveva->isStill);
    EXPECT_FALSE(t.agent->isStopped);
    EXPECT_FLOAT_EQ(t.agent->speed, 100.0f);
}

TEST_F(Watched, seen_only_through_the_tablet_it_walks_on_and_the_disturbance_crackles) {
    // The tablet shows a camera standing where the player's is: same view, same clear line.
    pf::SceneObject& feed = t.w.rt().world().CreateObject("Feed", t.rig.camera);
    auto& camera = feed.AddComponent<pf::Camera>();
    auto& security = t.w.rt().world().CreateObject("Security").AddComponent<rv::SecurityController>();
    security.usingCamera = pf::Ref<pf::Camera>(&camera);
    // Undoes the freeze from SetUp. Without this it would stay frozen under the tablet too, as the
    // second half of the test shows.
    t.ruveva->Chase();
    t.hud.ui->securityUp = true;
    // Four samples in a row tell a regular flip from chance: the volume must go a, b, a, b,
    // changing on each tick.
    float volumes[4];
    for (float& v : volumes) {
        t.Step();
        v = t.disturbance->volume;
        EXPECT_TRUE(t.ruveva->isBeenLookedAt);
        EXPECT_FALSE(t.ruveva->isStill);
    }
    EXPECT_NE(volumes[0], volumes[1]);
    EXPECT_EQ(volumes[0], volumes[2]);
    EXPECT_EQ(volumes[1], volumes[3]);
    // Frozen first and then seen through the tablet, it stays frozen.
    t.hud.ui->securityUp = false;
    // The tablet is down for this one tick, so the player's own camera sees it and freezes it.
    t.Step();
    EXPECT_TRUE(t.ruveva->isStill);
    t.hud.ui->securityUp = true;
    t.Step(3);
    EXPECT_TRUE(t.ruveva->isStill);
    // Off the tablet's view the noise is silent.
    t.hud.ui->securityUp = false;
    t.Step(2);
    EXPECT_FLOAT_EQ(t.disturbance->volume, 0.0f);
}

TEST_F(Watched, one_second_watched_drains_eight_points_read_one_physics_tick_late) {
    // The rig ticks before the level's Ruveva: each tick's drain reads the flag of the tick before.
    const float start = t.rig.vitals->currentSanity;
    t.Step(50);
    const float drained = start - t.rig.vitals->currentSanity;
    // Eight points a second is 0.16 a tick, and the bounds allow one tick's drain either way.
    EXPECT_GE(drained, 8.0f - 0.16f - 1e-3f);
    EXPECT_LE(drained, 8.0f + 0.16f + 1e-3f);
    t.Face(Heading() + 180.0f);
    // The first of these ticks still drains, because the rig reads the flag that the Ruveva set on
    // the last watched tick. The other four must take nothing, which keeps the total at 51 * 0.16
    // = 8.16.
    t.Step(5);
    // Seen on 51 ticks (the set-up's and these 50): 51 ticks of drain, the last one a tick late.
    EXPECT_NEAR(start - t.rig.vitals->currentSanity, 51 * 0.16f, 1e-3f);
}

TEST(RuvevaInterest, seventeen_seconds_on_sight_then_it_hunts_for_16_s_and_returns_to_its_path) {
    // A wall cuts the hall in two: it cannot see or reach the player.
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, 15.0f));
    // Spans 60 m at z = 8, between the player at the origin and the Ruveva at 15, so sight cannot
    // renew its interest while the countdown runs.
    t.Wall("Divide", Vec3(0.0f, 2.0f, 8.0f), Vec3(60.0f, 4.0f, 0.4f));
    pf::SceneObject& point = t.PathPoint(Vec3(10.0f, 0.0f, 20.0f));
    t.PathPoint(Vec3(-10.0f, 0.0f, 20.0f));
    t.Step();
    // Fixes the patrol on the first point, at x = 10, which the destination check at the end
    // relies on.
    t.ai->currentPathPoint = 0;
    // As if it had just seen the player.
    t.ruveva->interestInPlayer = rv::Ruveva::kInterestOnSight;
    t.ruveva->playerShockFromRuveva = rv::Ruveva::kShockOnSight;
    t.Step();
    EXPECT_FALSE(t.ruveva->canSeePlayer);
    // One tick takes 0.02 from 17.
    EXPECT_NEAR(t.ruveva->interestInPlayer, 16.98f, 1e-3f);
    EXPECT_FLOAT_EQ(t.agent->speed, 3.6f);
    // Another 750 ticks take 15 from 16.98 and leave 1.98, still above the 1 that hunting needs.
    t.Step(50 * 15);  // 15 s on: still hunting, at the wall nearest the player
    EXPECT_FLOAT_EQ(t.agent->speed, 3.6f);
    // It should be waiting straight across from the player at x = 0. The near face of the wall is
    // at 8.2 and the agent's radius is 0.4, so it can stand at about 8.6.
    EXPECT_LT(std::abs(t.RuvevaPosition().x), 1.0f);
    EXPECT_LT(t.RuvevaPosition().z, 9.5f);
    // Fifty more ticks bring 1.98 down to 0.98, and at 1 or less it drops to the patrol speed of
    // 1.6.
    t.Step(50);  // 16 s since it lost sight: back to its patrol
    EXPECT_LE(t.ruveva->interestInPlayer, 1.0f);
    EXPECT_FLOAT_EQ(t.agent->speed, 1.6f);
    EXPECT_NEAR(t.agent->destination().x, point.transform().position().x, 0.3f);
    EXPECT_GT(t.ruveva->playerShockFromRuveva, 0.0f);
    // The shock has by now lost 801 steps of 0.02 and stands near 9.98. These 500 ticks take it
    // just past zero, to about -0.02, and the lower bound allows no more than one step of
    // overshoot.
    t.Step(50 * 10);
    EXPECT_LE(t.ruveva->playerShockFromRuveva, 0.0f);
    EXPECT_GT(t.ruveva->playerShockFromRuveva, -0.03f);
}

TEST(RuvevaInterest, one_sight_sets_interest_17_and_shock_26_less_a_step) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, -10.0f));  // behind the player: it sees without being seen
    t.Step();
    EXPECT_TRUE(t.ruveva->canSeePlayer);
    EXPECT_FALSE(t.ruveva->isBeenLookedAt);
    // Interest is still the full 17 at the end of the tick that sees the player, while the shock
    // has already lost its first 0.02.
    EXPECT_FLOAT_EQ(t.ruveva->interestInPlayer, 17.0f);
    EXPECT_FLOAT_EQ(t.ruveva->playerShockFromRuveva, 26.0f - 0.02f);
    EXPECT_FLOAT_EQ(t.agent->speed, 6.5f);
}

TEST(RuvevaInterest, waiting_it_stands_until_its_first_sight_of_the_player) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, -10.0f));
    pf::SceneObject& wall = t.Wall("Screen", Vec3(0.0f, 2.0f, -5.0f), Vec3(6.0f, 4.0f, 0.2f));
    t.ruveva->startFrozen = true;
    // Interest of 10 would make it hunt at 3.6, so a speed of 0 can only come from waiting.
    t.ruveva->interestInPlayer = 10.0f;
    t.Step(20);
    EXPECT_FLOAT_EQ(t.agent->speed, 0.0f);
    EXPECT_TRUE(t.ruveva->startFrozen);
    t.w.rt().world().Destroy(wall);
    // With the screen gone it sees the player, which ends the waiting and takes it straight to the
    // in-sight speed.
    t.Step(2);
    EXPECT_FALSE(t.ruveva->startFrozen);
    EXPECT_FLOAT_EQ(t.agent->speed, 6.5f);
}

TEST(RuvevaInterest, waiting_out_of_sight_it_sets_off_once_made_aware_of_the_player) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, -10.0f));
    // This screen stays up for the whole test, so the waiting cannot end through sight and has to
    // end through the call below.
    t.Wall("Screen", Vec3(0.0f, 2.0f, -5.0f), Vec3(6.0f, 4.0f, 0.2f));
    t.ruveva->startFrozen = true;
    t.Step(20);
    EXPECT_FLOAT_EQ(t.agent->speed, 0.0f);
    t.ai->SetRuvevaAwareOfPlayer();  // a grave dug, a wall blown up
    t.Step(2);
    EXPECT_FALSE(t.ruveva->startFrozen);
    EXPECT_GT(t.agent->speed, 0.0f);
}

TEST(RuvevaEffigy, frozen_it_flickers_tick_by_tick_cannot_grab_and_walks_again_after_the_freeze) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, -10.0f));
    pf::SceneObject& fx = t.w.rt().world().CreateObject("Effigy Fx", t.monster);
    // Starts switched off, so that finding it active later proves that the freeze turned it on.
    fx.SetActive(false);
    t.ruveva->effigyFx = pf::Ref<pf::SceneObject>(&fx);
    t.Step(3);
    t.ruveva->StartEffigyFreeze();
    EXPECT_TRUE(t.ruveva->frozenByEffigy);
    EXPECT_TRUE(t.ruveva->isStill);
    EXPECT_TRUE(t.agent->isStopped);
    EXPECT_TRUE(t.anim->GetBool("FrozenByEffigy"));
    EXPECT_TRUE(fx.activeSelf());
    bool playing[4];
    for (bool& p : playing) {
        t.Step();
        p = t.ruveva->frozenFxPlaying;
    }
    // The effect must change over on every tick, so samples two apart agree and neighbours differ.
    EXPECT_TRUE(playing[0] != playing[1] && playing[0] == playing[2] && playing[1] == playing[3]);
    if (!t.ruveva->frozenFxPlaying) {
        EXPECT_TRUE(t.ruveva->baseRenderer->visible());
    }
    // Even within reach it does not seize the player.
    t.PlaceRuveva(Vec3(0.0f, 0.0f, -1.0f));
    t.Step(5);
    EXPECT_FALSE(t.ruveva->isGrabbingPlayer);
    EXPECT_FALSE(t.rig.hub->beingGrabbedByRuveva);

    // Moved out of reach before the freeze ends, since otherwise the next ticks could start a
    // seizure instead of a walk.
    t.PlaceRuveva(Vec3(0.0f, 0.0f, -10.0f));
    t.Step();
    t.ruveva->EndEffigyFreeze();
    EXPECT_FALSE(t.anim->GetBool("FrozenByEffigy"));
    EXPECT_FALSE(fx.activeSelf());
    // Ending the freeze clears the effigy's animation and effect at once but leaves it standing.
    // The ticks that follow decide whether it may walk.
    EXPECT_TRUE(t.ruveva->isStill);
    t.Step(2);
    EXPECT_FALSE(t.ruveva->isStill);  // nobody looks: it walks again
    EXPECT_FALSE(t.ruveva->frozenFxPlaying);
    EXPECT_TRUE(t.ruveva->baseRenderer->visible());
}

TEST(RuvevaEffigy, the_flicker_hides_and_shows_every_part_of_a_modelled_body) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, -10.0f));
    pf::SceneObject& bodyObject = t.w.rt().world().CreateStagedObject("Body", t.monster);
    auto& body = bodyObject.AddComponent<pf::ModelInstance>();
    body.model = t.w.rt().assets().Load<pf::Model>("models/ruveva.glb");
    t.w.rt().world().ActivateStaged(bodyObject);  // the parts are built as it comes to life
    // The flicker now has two things to drive, the plain renderer and the model's parts, and the
    // loop below holds them in step.
    t.ruveva->baseModel = pf::Ref<pf::ModelInstance>(&body);
    t.Step(2);
    ASSERT_FALSE(body.renderers().empty()) << "the shipped model has parts";
    const auto partsShown = [&] {
        int shown = 0;
        // An empty reference counts as hidden, so a missing part makes the totals differ.
        for (const auto& r : body.renderers()) shown += r && r->visible() ? 1 : 0;
        return shown;
    };
    const int parts = static_cast<int>(body.renderers().size());
    bool sawHidden = false;
    // The flicker is called directly, without ticks. After each call the parts must be all shown
    // or all hidden, matching the base renderer, and sawHidden makes sure the hidden half was
    // really reached.
    for (int i = 0; i < 40; ++i) {
        t.ruveva->FrozenFx();
        const bool bodyShown = t.ruveva->baseRenderer->visible();
        EXPECT_EQ(partsShown(), bodyShown ? parts : 0);
        sawHidden = sawHidden || !bodyShown;
    }
    EXPECT_TRUE(sawHidden);
    // The last call may have left the body hidden, so stopping has to show every part again
    // whatever the flicker's phase.
    t.ruveva->StopFrozenFx();
    EXPECT_EQ(partsShown(), parts);
}

TEST(RuvevaSwitchedOff, it_is_seen_by_nobody_sees_nobody_and_its_noise_stops) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, 10.0f));
    t.Step(2);
    ASSERT_TRUE(t.ruveva->isBeenLookedAt);
    t.ruveva->isBeenLookedAt = true;
    // Turned up by hand, so that the silence checked below must come from the switch-off.
    t.disturbance->volume = 1.0f;
    t.ai->DisableRuveva();
    EXPECT_FALSE(t.monster->activeSelf());
    // These flags have to be cleared by the switch-off itself. The sanity drain reads this one,
    // and a stale true would cost 0.16 a tick, or 3.2 over the 20 ticks below.
    EXPECT_FALSE(t.ruveva->isBeenLookedAt);
    EXPECT_FALSE(t.ruveva->canSeePlayer);
    EXPECT_FLOAT_EQ(t.disturbance->volume, 0.0f);
    // No drain from a Ruveva that is switched off.
    const float sanity = t.rig.vitals->currentSanity;
    t.Step(20);
    EXPECT_FLOAT_EQ(t.rig.vitals->currentSanity, sanity);
    t.ai->ActivateRuveva();
    EXPECT_TRUE(t.monster->activeSelf());
    // Switched off while walking and on again, its animator (reset to its defaults meanwhile)
    // walks too.
    auto controller = std::make_shared<pf::AnimatorController>();
    // Declares the animator parameters by name and type, so that Walking is a real value in the
    // controller that has to be set again after the switch.
    for (const auto& [name, type] : {std::pair{"Velocity", pf::AnimatorParameterType::Float},
                                     std::pair{"Walking", pf::AnimatorParameterType::Bool},
                                     std::pair{"FrozenByEffigy", pf::AnimatorParameterType::Bool},
                                     std::pair{"GrabPlayer", pf::AnimatorParameterType::Trigger}}) {
        pf::AnimatorParameter parameter;
        parameter.name = name;
        parameter.type = type;
        controller->parameters.push_back(parameter);
    }
    pf::AnimatorStateInfo idle;
    idle.name = "Idle";
    controller->states.push_back(idle);
    t.anim->controller = controller;
    // Looking away lets it walk, and it must be walking when it is switched off for the last check
    // to mean anything.
    t.Face(180.0f);
    t.Step(2);
    ASSERT_FALSE(t.ruveva->isStill);
    t.ai->DisableRuveva();
    t.ai->ActivateRuveva();
    t.Step(2);
    EXPECT_TRUE(t.anim->GetBool("Walking"));
}

// Contacts a door would get: one line per callback from a "Monster" collider.
class ContactCounter : public pf::Component {
public:
    // Public so that a test can compare the counts from one step to the next.
    int enters = 0, stays = 0, exits = 0;
    void OnCollisionEnter(const pf::Contact& c) override {
        // Adds 1 when the other object exists and bears the tag, and 0 otherwise, so contacts with
        // walls or floor leave the count alone.
        enters += c.otherObject && c.otherObject->CompareTag("Monster");
    }
    void OnCollisionStay(const pf::Contact& c) override {
        stays += c.otherObject && c.otherObject->CompareTag("Monster");
    }
    void OnCollisionExit(const pf::Contact& c) override {
        exits += c.otherObject && c.otherObject->CompareTag("Monster");
    }
};

TEST(RuvevaDoors, hunting_it_presses_against_a_closed_door_touching_it_on_every_physics_tick) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, 14.0f));
    // The walls run from -30 to -0.8 and from 0.8 to 30, and the door, 1.6 m wide, fills the gap
    // between them exactly. The only way to the player is through it.
    t.Wall("Wall West", Vec3(-15.4f, 1.5f, 8.0f), Vec3(29.2f, 3.0f, 0.2f));
    t.Wall("Wall East", Vec3(15.4f, 1.5f, 8.0f), Vec3(29.2f, 3.0f, 0.2f));
    pf::SceneObject& door = t.w.rt().world().CreateObject("Door");
    door.transform().SetPosition(Vec3(0.0f, 1.5f, 8.0f));
    door.AddComponent<pf::BoxCollider>(Vec3(1.6f, 3.0f, 0.1f)).navRole = pf::NavRole::Obstacle;
    auto& counter = door.AddComponent<ContactCounter>();
    t.Face(180.0f);
    t.ruveva->interestInPlayer = 17.0f;  // it heard the player behind the door
    // Three seconds. Walking about 5.5 m at 3.6 m/s takes roughly 77 ticks, which leaves plenty of
    // ticks in contact with the door.
    t.Step(150);
    ASSERT_EQ(counter.enters, 1);
    const int stays = counter.stays;
    EXPECT_GT(stays, 10);
    t.Step(20);
    // Exactly one stay for each tick and no exit. A door that loses health by contact time depends
    // on this unbroken touch.
    EXPECT_EQ(counter.stays, stays + 20);
    EXPECT_EQ(counter.exits, 0);
}

TEST(RuvevaDoors, a_hunting_ruveva_breaks_a_closed_door_and_comes_through_it) {
    RuvevaTestWorld t(Vec3(0.0f, 0.0f, 14.0f));
    t.Wall("Wall West", Vec3(-15.4f, 1.5f, 8.0f), Vec3(29.2f, 3.0f, 0.2f));
    t.Wall("Wall East", Vec3(15.4f, 1.5f, 8.0f), Vec3(29.2f, 3.0f, 0.2f));
    // Staged, so that the tag, collider, sound and health are all in place before the door comes
    // to life.
    pf::SceneObject& panel = t.w.rt().world().CreateStagedObject("Door");
    panel.SetTag("Interactive");
    panel.transform().SetPosition(Vec3(0.0f, 1.5f, 8.0f));
    panel.AddComponent<pf::BoxCollider>(Vec3(1.6f, 3.0f, 0.1f)).navRole = pf::NavRole::Obstacle;
    panel.AddComponent<pf::AudioSource>().playOnAwake = false;
    auto& door = panel.AddComponent<rv::Door>();
    door.doorHealth = 2.0f;  // a flimsy door: two seconds of pressure
    t.w.rt().world().ActivateStaged(panel);
    // Turns false once the door is destroyed. The plain reference must not be read after that,
    // which is why the loop below tests this first.
    pf::Ref<rv::Door> alive(&door);
    t.Face(180.0f);
    t.ruveva->interestInPlayer = 17.0f;
    int pressing = 0;
    // Stops on the first tick that takes health off the door, with a limit of 200 ticks in case it
    // never gets there.
    while (alive && door.currentDoorHealth >= 2.0f && pressing < 200) {
        t.Step();
        ++pressing;
    }
    ASSERT_TRUE(alive);
    ASSERT_LT(pressing, 200);  // it reached the door and pressed against it
    // The loop's last tick did the first 0.02 of damage, so 99 more make 100 ticks and use up the
    // 2.0 of health. The door is on the brink here and must be gone within the next three.
    t.Step(99);
    EXPECT_TRUE(alive);  // a physics step of damage for every tick of contact
    t.Step(3);
    EXPECT_FALSE(alive);  // broken apart
    // Four seconds at most to cover the rest of the way and seize the player, which shows that the
    // broken door no longer blocks it.
    for (int i = 0; i < 200 && !t.ruveva->isGrabbingPlayer; ++i) t.Step();
    EXPECT_TRUE(t.ruveva->isGrabbingPlayer);
}

}  // namespace
}  // namespace rvtest

namespace rvtest {
namespace {

TEST(RuvevaTrace, a_line_ends_with_the_scene_the_ruvevas_place_whether_it_is_seen_and_the_seizure) {
    RuvevaTestWorld t(pf::Vec3(1.0f, 0.0f, 10.0f));
    t.Step(2);
    std::string line = rv::TraceWriter::FrameLine(3);
    const pf::Vec3 p = t.RuvevaPosition();
    char where[96];
    // No tick runs between building the line and reading the position, so the three decimals have
    // to match exactly.
    std::snprintf(where, sizeof where, " scene=-1 ruveva=%.3f,%.3f,%.3f seen=1 grabbed=0", p.x, p.y, p.z);
    EXPECT_NE(line.find(where), std::string::npos) << line;
    t.ai->DisableRuveva();
    // Set by hand on the player while the Ruveva is off, which shows that the last field follows
    // the player's flag and not the Ruveva's presence.
    t.rig.hub->beingGrabbedByRuveva = true;
    line = rv::TraceWriter::FrameLine(4);
    EXPECT_NE(line.find(" scene=-1 ruveva=- seen=0 grabbed=1"), std::string::npos) << line;
}

}  // namespace
}  // namespace rvtest

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayerTestWorld.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterMotor.h"
#include "player/FootstepSurface.h"
#include "player/PlayerController.h"
#include "player/PlayerMove.h"

namespace rvtest {
namespace {

using pf::KeyCode;
using pf::Vec3;

// A walking player on a large floor, in desktop mode (W walks, Left Shift runs, Space jumps).
class Movement : public ::testing::Test {
protected:
    void SetUp() override {
        w.Floor();
        rig = w.MakeRig(Vec3(0.0f));
        w.Step(5);  // first ticks; the motor settles on the floor
        ASSERT_TRUE(rig.motor->isGrounded());
    }
    Vec3 Position() const { return rig.player->transform().position(); }

    PlayerTestWorld w;
    TestRig rig;
};

TEST_F(Movement, forward_input_is_smoothed_at_rate_twenty_per_second) {
    w.Key(KeyCode::W, true);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        w.Step();
        seen.push_back(rig.move->velocity.y);
    }
    EXPECT_NEAR(seen[0], 0.4f, 1e-4f);
    EXPECT_NEAR(seen[1], 0.64f, 1e-4f);
    EXPECT_NEAR(seen[2], 0.784f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.move->velocity.x, 0.0f);
}

TEST_F(Movement, walks_at_three_point_six_with_a_silent_first_footstep_then_one_every_two_metres) {
    auto clip = std::make_shared<pf::AudioClip>("step", 1, 22050, std::vector<std::int16_t>(22050 * 5, 1000));
    auto& source = rig.player->AddComponent<pf::AudioSource>();
    source.spatial = false;
    rig.move->audioSourceFootstep = pf::Ref<pf::AudioSource>(&source);
    rig.move->soundFootsteps = {clip};
    rig.move->lastFootstepLocation = Position();

    w.Key(KeyCode::W, true);
    w.Step(25);  // smoothing has long converged
    const Vec3 start = Position();
    w.Step(50);
    EXPECT_NEAR(Position().z - start.z, 3.6f, 0.02f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(rig.move->currentVelocity, 3.6f * 0.02f * 200.0f, 0.05f);
    // 75 steps walked about 4.1 m: two counted footsteps, the first of them silent.
    EXPECT_TRUE(rig.move->ignoreFirstFootstepUsed);
    EXPECT_EQ(source.playingOneShots(), 1);
    EXPECT_NEAR(rig.move->lastFootstepLocation.z, 4.0f, 0.1f);
    w.Step(29);  // 0.58 s more: the next counted step at 6 m sounds
    EXPECT_EQ(source.playingOneShots(), 2);
}

// Tiles up to z = 5 carry their own footsteps; the boards beyond have no surface and sound like
// the player's default steps, and so does a surface left without clips.
TEST(FootstepSurfaces, the_floor_underfoot_picks_the_clips_and_bare_floors_keep_the_default) {
    for (bool tilesHaveClips : {true, false}) {
        SCOPED_TRACE(tilesHaveClips ? "tiles with clips" : "tiles without clips");
        PlayerTestWorld w;
        auto& tiles = w.Box("Tiles", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f));
        w.Box("Boards", Vec3(0.0f, -0.5f, 30.0f), Vec3(10.0f, 1.0f, 50.0f));
        auto tileClip = std::make_shared<pf::AudioClip>("tile", 1, 22050, std::vector<std::int16_t>(22050 * 5, 900));
        auto boardClip = std::make_shared<pf::AudioClip>("board", 1, 22050, std::vector<std::int16_t>(22050 * 5, 700));
        auto& surface = tiles.AddComponent<rv::FootstepSurface>();
        surface.kind = "tile";
        if (tilesHaveClips) surface.soundFootsteps = {tileClip};
        TestRig rig = w.MakeRig(Vec3(0.0f));
        w.Step(5);
        auto& source = rig.player->AddComponent<pf::AudioSource>();
        source.spatial = false;
        rig.move->audioSourceFootstep = pf::Ref<pf::AudioSource>(&source);
        rig.move->soundFootsteps = {boardClip};
        rig.move->lastFootstepLocation = rig.player->transform().position();
        rig.move->ignoreFirstFootstepUsed = true;
        // A clip that sounds is held once more, by its playing voice.
        const long tileHeld = tileClip.use_count(), boardHeld = boardClip.use_count();

        w.Key(KeyCode::W, true);
        w.Step(40);  // about 2.3 m: one step on the tiles
        EXPECT_EQ(source.playingOneShots(), 1);
        EXPECT_EQ(tileClip.use_count() > tileHeld, tilesHaveClips);
        EXPECT_EQ(boardClip.use_count() > boardHeld, !tilesHaveClips);
        EXPECT_EQ(rig.move->lastFootstepSurface, tilesHaveClips ? "tile" : "");
        w.Step(75);  // past z = 5: the next steps are on the boards
        EXPECT_GE(source.playingOneShots(), 2);
        EXPECT_GT(boardClip.use_count(), boardHeld);
        EXPECT_EQ(rig.move->lastFootstepSurface, "");
    }
}

TEST(MovementSpeed, by_run_key_wall_ahead_and_adrenaline) {
    struct Case {
        const char* name;
        bool run;
        float wallDistance;  // 0: no wall
        bool adrenaline;
        float speed;
    };
    const Case cases[] = {
        {"walk", false, 0.0f, false, 3.6f},
        {"run", true, 0.0f, false, 5.5f},
        {"run into a wall 0.9 m ahead", true, 0.9f, false, 3.6f},
        {"adrenaline walking", false, 0.0f, true, 6.5f},
        {"adrenaline at the wall", true, 0.9f, true, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTestWorld world;
        world.Floor();
        TestRig r = world.MakeRig(Vec3(0.0f));
        if (c.wallDistance > 0.0f) world.Box("Wall", Vec3(0.0f, 1.5f, c.wallDistance + 0.5f), Vec3(10.0f, 3.0f, 1.0f));
        r.hub->powerupAdrenalineActive = c.adrenaline;
        world.Step(5);
        if (c.run) world.Key(KeyCode::LeftShift, true);
        world.Step(1);
        r.move->velocity = pf::Vec2(0.0f, 1.0f);
        r.move->currentAirControl = 1.0f;
        EXPECT_NEAR(r.move->GetResolvedMoveVelocity().z / 0.02f, c.speed, 1e-3f);
        EXPECT_EQ(r.move->IsRunning(), c.run && c.wallDistance == 0.0f);
    }
}

TEST_F(Movement, a_jump_rises_for_seventeen_steps_and_about_one_point_one_two_metres) {
    const float ground = Position().y;
    w.Key(KeyCode::Space, true);
    int risingSteps = 0;
    float top = ground;
    float previous = ground;
    for (int i = 0; i < 60; ++i) {
        w.Step();
        const float y = Position().y;
        if (y > previous + 1e-4f) ++risingSteps;
        top = std::max(top, y);
        previous = y;
        if (i == 0) w.Key(KeyCode::Space, false);
    }
    EXPECT_EQ(risingSteps, 17);
    EXPECT_NEAR(top - ground, 1.122f, 0.01f);
    EXPECT_TRUE(rig.motor->isGrounded());  // landed again
    EXPECT_FLOAT_EQ(rig.move->jumpForce, 0.0f);
}

// At 60 frames a second one frame in six runs no physics tick: a press on that frame still jumps,
// once, on the next tick.
TEST_F(Movement, a_jump_pressed_on_a_frame_without_a_physics_tick_waits_for_the_next) {
    w.rt().Frame(0.01);  // the clock is now half a step ahead
    w.Key(KeyCode::Space, true);
    w.rt().Frame(0.005);  // no tick: the press is seen by this frame alone
    EXPECT_TRUE(pf::Input::GetKeyDown(KeyCode::Space));
    EXPECT_FLOAT_EQ(rig.move->jumpForce, 0.0f);
    w.Key(KeyCode::Space, false);
    w.rt().Frame(0.01);  // one tick
    EXPECT_GT(rig.move->jumpForce, 6.0f);
    w.Step(60);
    EXPECT_TRUE(rig.motor->isGrounded());
    const float ground = Position().y;
    w.Step(10);
    EXPECT_NEAR(Position().y, ground, 1e-4f);  // no second jump
}

TEST_F(Movement, jump_in_the_air_does_nothing) {
    rig.motor->SetEnabled(false);
    rig.player->transform().SetPosition(Vec3(0.0f, 20.0f, 0.0f));
    rig.motor->SetEnabled(true);
    w.Step(3);
    ASSERT_FALSE(rig.motor->isGrounded());
    rig.move->Jump();
    EXPECT_FLOAT_EQ(rig.move->jumpForce, 0.0f);
}

TEST(MovementFall, the_fall_reaches_its_cap_after_two_seconds_and_air_control_fades) {
    PlayerTestWorld w;  // no floor at all
    TestRig rig = w.MakeRig(Vec3(0.0f, 100.0f, 0.0f));
    w.Step(1);
    w.Step(100);
    EXPECT_GE(rig.move->fallAccell, 30.0f - 1e-3f);
    EXPECT_LE(rig.move->fallAccell, 30.3f + 1e-3f);  // may overshoot by one increment
    const float before = rig.player->transform().position().y;
    w.Step(1);
    EXPECT_NEAR(before - rig.player->transform().position().y, 0.75f, 0.01f);
    EXPECT_LT(rig.move->currentAirControl, 0.3f);
    EXPECT_GT(rig.move->currentAirControl, 0.0f);
}

TEST_F(Movement, locked_or_busy_the_player_does_not_move) {
    w.Key(KeyCode::W, true);
    rig.move->LockPlayer();
    const Vec3 start = Position();
    w.Step(20);
    EXPECT_NEAR(Position().z - start.z, 0.0f, 1e-4f);
    rig.move->FreePlayer();
    w.Step(20);
    EXPECT_GT(Position().z - start.z, 0.5f);
}

}  // namespace
}  // namespace rvtest

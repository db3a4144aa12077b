/*
 * Tests the security cameras on their own, without raising the tablet: the state text, the hum,
 * the panning and the lens colliders. The first test needs just a bare runtime and one component;
 * the others load the security level and step it by seconds or frames. Volumes and animations
 * change as time runs, so each check belongs to the moment reached by the runs before it.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "security/SecurityWorld.h"

namespace {

using testutil::SecurityWorld;
using State = rv::SecurityCamera::CameraState;

TEST(SecurityCamera, reads_its_state_for_the_title_and_a_camera_switched_off_reads_disabled) {
    pf::Runtime rt;
    auto& camera = rt.world().CreateObject("Camera").AddComponent<rv::SecurityCamera>();
    // Being switched off wins over the state, so an off and broken camera reads DISAB, not BROKEN.
    // The state cast from 7 must give an empty text.
    struct Case {
        bool isOn;
        State state;
        const char* text;
    } cases[] = {
        {true, State::Active, "ACTIVE"}, {true, State::Disabled, "DISAB"}, {true, State::Broken, "BROKEN"},
        {false, State::Active, "DISAB"}, {false, State::Broken, "DISAB"},  {true, static_cast<State>(7), ""},
    };
    for (const Case& c : cases) {
        camera.isOn = c.isOn;
        camera.state = c.state;
        EXPECT_EQ(camera.GetCameraState(), c.text) << c.isOn << " " << static_cast<int>(c.state);
    }
}

TEST(SecurityCamera, hums_in_over_a_quarter_second_and_fades_out_as_the_level_is_left) {
    SecurityWorld w;
    pf::AudioSource& hum = *w.camera(SecurityWorld::kKitchen).audioSource;
    EXPECT_GT(hum.volume, 0.0f);  // a tenth of a second in: on its way up
    EXPECT_LT(hum.volume, 0.25f);
    EXPECT_TRUE(hum.isPlaying());
    // With the tenth of a second already run this makes 0.3 s, past the quarter second, so the
    // volume must have stopped at 0.25.
    w.Run(0.2);
    EXPECT_FLOAT_EQ(hum.volume, 0.25f);
    // Leaving the level fades every camera's hum out.
    w.Player().LoadLevel(SecurityWorld::kScene, 0, rv::PlayerController::kTransitionBasic);
    // After one frame the volume must lie strictly between the ends, which tells a fade from a
    // sudden cut.
    w.Frame();
    EXPECT_GT(hum.volume, 0.0f);
    EXPECT_LT(hum.volume, 0.25f);
    w.Run(0.3);
    for (int i = 0; i < w.security().cameraCount(); ++i) EXPECT_FLOAT_EQ(w.camera(i).audioSource->volume, 0.0f) << i;
}

TEST(SecurityCamera, pans_after_a_random_pause_with_its_motor_sound_and_a_still_camera_never_does) {
    SecurityWorld w;
    rv::SecurityCamera& hall = w.camera(SecurityWorld::kHall);
    pf::Animation& pan = *hall.anim;
    const double first = w.RunUntil([&] { return pan.isPlaying(); }, 8.0);
    ASSERT_GE(first, 0.0);
    // The pause is at most 7.5 s; two frames are allowed on top because time moves in whole
    // frames.
    EXPECT_LE(first, 7.5 + 2 * SecurityWorld::kFrame);
    EXPECT_GT(hall.audioSource->playingOneShots(), 0);
    // Each sweep lasts 7.8 s and the next one starts at once.
    w.Run(7.7);
    EXPECT_TRUE(pan.isPlaying());
    // Now 7.9 s after the sweep was seen to start, beyond its 7.8 s, so the animation can be
    // playing only if another sweep has begun.
    w.Run(0.2);
    EXPECT_TRUE(pan.isPlaying());
    for (int still : {SecurityWorld::kStudy, SecurityWorld::kKitchen})
        EXPECT_FALSE(w.camera(still).anim->isPlaying()) << still;
}

TEST(SecurityCamera, lenses_are_small_player_colliders_that_only_a_look_asking_for_them_meets) {
    SecurityWorld w;
    pf::PhysicsWorld& physics = *pf::PhysicsWorld::Current();
    for (int i = 0; i < w.security().cameraCount(); ++i) {
        pf::Camera& cam = *w.camera(i).cam;
        EXPECT_TRUE(cam.object().CompareTag("Player")) << i;
        EXPECT_NE(cam.targetTexture, nullptr) << i;
        EXPECT_GE(cam.farClipPlane, 10.0f) << i;
        auto* lens = cam.GetComponent<pf::Collider>();
        ASSERT_NE(lens, nullptr) << i;
        EXPECT_EQ(lens->layer, pf::ColliderLayer::IgnoreRaycast) << i;
        EXPECT_TRUE(lens->ContainsPoint(cam.transform().position())) << i;
        // A ray past the lens, as the tap pick or the look towards the player casts it, goes on.
        const pf::Vec3 from = cam.transform().position() + pf::Vec3(0, -1.0f, 0);
        pf::RaycastHit hit;
        // The same upward ray is cast twice. With the default filter it must pass the lens and
        // still hit something within 5 units; with all layers allowed, the lens itself must be the
        // hit.
        ASSERT_TRUE(physics.Raycast(from, pf::Vec3(0, 1, 0), 5.0f, hit));
        EXPECT_NE(hit.object.get(), &cam.object()) << i;
        pf::QueryFilter all;
        all.layerMask = pf::kAllLayers;
        ASSERT_TRUE(physics.Raycast(from, pf::Vec3(0, 1, 0), 5.0f, hit, all));
        EXPECT_EQ(hit.object.get(), &cam.object()) << i;
    }
}

}  // namespace

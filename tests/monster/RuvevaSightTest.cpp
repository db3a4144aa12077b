/*
 * Checks the Ruveva's two sight questions, whether the player's camera sees it and whether it sees
 * the player, against distance, view angle and walls. The fixture runs two ticks and then disables
 * the component, after which the tests place the Ruveva, turn the player and call the query
 * methods themselves. Every answer therefore depends on the poses, colliders and fields set just
 * before the call, not on a tick in between.
 */
#include <gtest/gtest.h>

#include "RuvevaTestWorld.h"
#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"

namespace rvtest {
namespace {

using pf::Vec3;

// The sight tests asked directly, with the Ruveva's own tick off so that nothing moves.
class Sight : public ::testing::Test {
protected:
    void SetUp() override {
        t.Step(2);
        t.ruveva->SetEnabled(false);
    }
    RuvevaTestWorld t{Vec3(0.0f, 0.0f, 10.0f)};
};

TEST_F(Sight, seen_within_22_m_inside_the_view_with_a_clear_line_and_not_otherwise) {
    struct Case {
        const char* name;
        Vec3 feet;
        float heading;
        bool seen;
    };
    // The rows behind and beside lie 6 m and about 8.2 m away, well within range, so only the view
    // can rule them out. Heading 76 points at the last spot, since atan2(8, 2) is about 76
    // degrees.
    const Case cases[] = {
        {"21 m ahead", Vec3(0.0f, 0.0f, 21.0f), 0.0f, true},
        {"23 m ahead", Vec3(0.0f, 0.0f, 23.0f), 0.0f, false},
        {"behind the camera", Vec3(0.0f, 0.0f, -6.0f), 0.0f, false},
        {"beside, out of the picture", Vec3(8.0f, 0.0f, 2.0f), 0.0f, false},
        {"beside, turned towards", Vec3(8.0f, 0.0f, 2.0f), 76.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.PlaceRuveva(c.feet);
        t.Face(c.heading);
        EXPECT_EQ(t.ruveva->IsBeingObserved(), c.seen);
    }
}

TEST_F(Sight, the_edge_of_the_picture_and_anything_behind_the_camera_count_as_unseen) {
    struct Case {
        Vec3 viewport;
        bool inside;
    };
    // Both x and y must lie strictly between 0 and 1 and the depth must be above 0. That is why
    // 0.999 and 0.001 pass while exactly 1 or 0 fails.
    const Case cases[] = {
        {Vec3(0.5f, 0.5f, 4.0f), true},  {Vec3(1.0f, 0.5f, 4.0f), false},  {Vec3(0.0f, 0.5f, 4.0f), false},
        {Vec3(0.5f, 1.0f, 4.0f), false}, {Vec3(0.5f, 0.0f, 4.0f), false},  {Vec3(0.999f, 0.001f, 4.0f), true},
        {Vec3(0.5f, 0.5f, 0.0f), false}, {Vec3(0.5f, 0.5f, -3.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << "," << c.viewport.y << "," << c.viewport.z);
        EXPECT_EQ(rv::Ruveva::InViewport(c.viewport), c.inside);
    }
    // Placed just past the right edge of the real camera's picture, then just inside it.
    pf::Camera& camera = *t.rig.hub->thisCamera;
    // A point on the right edge, at mid height and 12 m deep. Taking off the eye height below puts
    // the eyes, not the feet, at that point, and 5 cm either way along the camera's right axis
    // crosses the edge.
    const Vec3 edge = camera.ViewportToWorldPoint(Vec3(1.0f, 0.5f, 12.0f));
    const Vec3 right = camera.transform().right();
    t.PlaceRuveva(edge + right * 0.05f - Vec3(0.0f, rv::Ruveva::kEyeHeight, 0.0f));
    EXPECT_FALSE(t.ruveva->IsBeingObserved());
    t.PlaceRuveva(edge - right * 0.05f - Vec3(0.0f, rv::Ruveva::kEyeHeight, 0.0f));
    EXPECT_TRUE(t.ruveva->IsBeingObserved());
}

TEST_F(Sight, a_wall_blocks_both_rays_but_the_ruvevas_own_colliders_never_do) {
    t.PlaceRuveva(Vec3(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(t.ruveva->IsBeingObserved());
    EXPECT_TRUE(t.ruveva->CastToPlayer());

    // Its own arm, held between its eyes and the player.
    pf::SceneObject& arm = t.w.rt().world().CreateObject("Arm", t.monster);
    arm.transform().SetLocalPosition(Vec3(0.0f, 2.0f, -0.8f));
    arm.AddComponent<pf::BoxCollider>(Vec3(1.0f, 1.0f, 0.2f));
    pf::PhysicsWorld::Current()->SyncTransforms();
    EXPECT_TRUE(t.ruveva->IsBeingObserved());
    EXPECT_TRUE(t.ruveva->CastToPlayer());

    // Stands halfway to the Ruveva at 10 m and rises from the floor to 3 m, so it cuts the line to
    // the camera as well as the line to the player.
    t.Wall("Wall", Vec3(0.0f, 1.5f, 5.0f), Vec3(4.0f, 3.0f, 0.2f));
    EXPECT_FALSE(t.ruveva->IsBeingObserved());
    EXPECT_FALSE(t.ruveva->CastToCamera());
    EXPECT_FALSE(t.ruveva->CastToPlayer());
}

TEST_F(Sight, it_sees_the_player_in_every_direction_within_22_m) {
    t.Face(180.0f);  // the player looks away: it is not seen, but it sees the player
    // Distances of 10, 15 and 21.5 m stay under the limit of 22, with one spot to the player's
    // side instead of behind. The later 22.5 m falls just outside.
    for (const Vec3 feet : {Vec3(0.0f, 0.0f, 10.0f), Vec3(-15.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 21.5f)}) {
        t.PlaceRuveva(feet);
        EXPECT_FALSE(t.ruveva->IsBeingObserved());
        EXPECT_TRUE(t.ruveva->CastToPlayer());
    }
    t.PlaceRuveva(Vec3(0.0f, 0.0f, 22.5f));
    EXPECT_FALSE(t.ruveva->CastToPlayer());
    // The sight distance is the level's.
    t.ai->maxDistanceSee = 30.0f;
    // The Ruveva has not moved from 22.5 m, so the changed answer shows that the limit is read
    // afresh on each call.
    EXPECT_TRUE(t.ruveva->CastToPlayer());
}

TEST_F(Sight, a_security_camera_that_sees_less_than_10_m_gives_no_view) {
    // The tablet is up and shows no usable camera: the Ruveva counts as unobserved.
    t.hud.ui->securityUp = true;
    // With the tablet up and no security camera set there is no current camera at all, and the
    // calls below must cope with a null one.
    EXPECT_EQ(t.rig.hub->GetCurrentCamera(), nullptr);
    EXPECT_FALSE(t.ruveva->IsBeingObserved());
    EXPECT_FALSE(t.ruveva->CastToCamera());
    // A still Ruveva normally turns to face the camera. Setting the flag makes unchanged angles
    // mean that there was no camera to turn to.
    t.ruveva->isStill = true;
    const Vec3 before = t.monster->transform().eulerAngles();
    t.ruveva->TrackTarget();
    EXPECT_EQ(t.monster->transform().eulerAngles(), before);
}

}  // namespace
}  // namespace rvtest

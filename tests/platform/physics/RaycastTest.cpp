/*
 * Checks what a ray reports and what it passes through: triggers, the IgnoreRaycast layer,
 * colliders it starts inside, and ones that are disabled or have moved away. Scenes are built from
 * a few solids at known places, so the expected distances can be worked out by hand. Moves, new
 * sizes and new shapes reach the world through SyncTransforms or a step, and queries made before
 * that would see the old state; enabling and disabling need neither. Two tests also send capsule
 * queries or damaged rays through the same scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"

using pf::Vec3;

namespace {

// Has no behaviour; it is there to be found through the hit, which shows that GetComponent on a
// hit searches the object that was struck.
struct Marker : pf::Component {};

TEST(Raycast, stops_at_the_first_solid_and_skips_triggers) {
    testutil::PhysicsScene s;
    s.Box("Volume", Vec3(0, 1, 3), Vec3(2, 2, 2), "Trigger", /*trigger=*/true);
    // One metre deep around z = 6, so its front face is at z = 5.5. The trigger volume stands
    // before it and Far behind it, which makes a wrong choice of target show up in the tag and the
    // distance.
    pf::SceneObject& near = s.Box("Near", Vec3(0, 1, 6), Vec3(2, 2, 1), "Interactive");
    near.AddComponent<Marker>();
    s.Box("Far", Vec3(0, 1, 10), Vec3(2, 2, 1), "Player");

    pf::RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 100.0f, hit));
    EXPECT_EQ(hit.object.get(), &near);
    EXPECT_EQ(hit.tag, "Interactive");
    EXPECT_TRUE(hit.CompareTag("Interactive"));
    EXPECT_NE(hit.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(hit.collider.get(), near.GetComponent<pf::BoxCollider>());
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    // The normal points back against the ray, out of the face it struck.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // Out of reach, and pointing away.
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 5.4f, hit));
    // 5.4 and 5.6 lie on either side of the face at 5.5, which pins down the reach from both ends.
    EXPECT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 5.6f));
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, -1), 100.0f, hit));
    // A ray that is told to see triggers stops at the volume.
    pf::QueryFilter withTriggers;
    withTriggers.includeTriggers = true;
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 100.0f, hit, withTriggers));
    EXPECT_EQ(hit.tag, "Trigger");
}

TEST(Raycast, passes_over_the_ignore_raycast_layer_unless_its_mask_asks_for_it) {
    testutil::PhysicsScene s;
    pf::SceneObject& lens = s.Box("Lens", Vec3(0, 1, 4), Vec3(0.2f, 0.2f, 0.2f), "Player");
    // Box has already synced by now and no sync follows, so the new layer has to count in the
    // queries without one.
    lens.GetComponent<pf::BoxCollider>()->layer = pf::ColliderLayer::IgnoreRaycast;
    s.Box("Wall", Vec3(0, 1, 8), Vec3(4, 4, 1));
    pf::RaycastHit hit;
    // The default query and a plain one see through it, as does a capsule sweep.
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 100.0f, hit));
    EXPECT_EQ(hit.object->name(), "Wall");
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 100.0f, hit, pf::QueryFilter{}));
    EXPECT_EQ(hit.object->name(), "Wall");
    pf::SweepHit sweep;
    // The capsule spans y = 0.85 to 1.15 and the lens y = 0.9 to 1.1, so the sweep runs straight
    // into the lens and can reach the wall only by ignoring it.
    ASSERT_TRUE(s.physics.CapsuleCast(Vec3(0, 0.9f, 0), Vec3(0, 1.1f, 0), 0.05f, Vec3(0, 0, 1), 100.0f, sweep));
    EXPECT_EQ(sweep.collider->object().name(), "Wall");
    // This capsule stands in the middle of the lens, so finding nothing here is due to the layer
    // and not to the position.
    EXPECT_FALSE(s.physics.CheckCapsule(Vec3(0, 0.9f, 4), Vec3(0, 1.1f, 4), 0.05f));
    // A query whose mask holds the layer stops on it; one that holds only that layer sees nothing else.
    pf::QueryFilter all;
    all.layerMask = pf::kAllLayers;
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 100.0f, hit, all));
    EXPECT_EQ(hit.object->name(), "Lens");
    EXPECT_TRUE(hit.CompareTag("Player"));
    pf::QueryFilter lensOnly;
    lensOnly.layerMask = pf::LayerBit(pf::ColliderLayer::IgnoreRaycast);
    // The ray starts at z = 5, past the lens, with nothing but the wall ahead. Missing it proves
    // that the mask shuts out the layers it doesn't hold.
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 1, 5), Vec3(0, 0, 1), 100.0f, hit, lensOnly));
    EXPECT_TRUE(s.physics.CheckCapsule(Vec3(0, 0.9f, 4), Vec3(0, 1.1f, 4), 0.05f, all));
}

TEST(Raycast, ignores_the_collider_it_starts_inside) {
    testutil::PhysicsScene s;
    pf::SceneObject& body = s.rt.world().CreateObject("Body");
    body.SetTag("Player");
    body.transform().SetPosition(Vec3(0, 1, 0));
    // Radius 0.5 and height 2 around y = 1: the body reaches from y = 0 to 2, and its upper cap is
    // centred at y = 1.5. The eye at y = 1.6 used below is therefore well inside.
    body.AddComponent<pf::CapsuleCollider>(0.5f, 2.0f);
    pf::SceneObject& ball = s.rt.world().CreateObject("Ball");
    ball.transform().SetPosition(Vec3(0, 1, 4));
    ball.AddComponent<pf::SphereCollider>(0.5f);
    s.physics.SyncTransforms();

    pf::RaycastHit hit;
    // From the eye inside the capsule, forward: the ball, not the capsule.
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1.6f, 0), Vec3(0, -0.15f, 1), 10.0f, hit));
    // The direction is not of unit length. It drops 0.15 for each metre forward, so at z = 4 the
    // ray is at 1.6 - 0.6 = 1, the centre of the ball.
    EXPECT_EQ(hit.object->name(), "Ball");
    // From outside, the capsule is hit like anything else.
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, -3), Vec3(0, 0, 1), 10.0f, hit));
    EXPECT_EQ(hit.tag, "Player");
    // The start is 3 m from the axis and the radius is 0.5 m, which leaves 2.5 m.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-2f);
}

TEST(Raycast, follows_moved_and_disabled_colliders) {
    testutil::PhysicsScene s;
    pf::SceneObject& door = s.Box("Door", Vec3(0, 1, 3), Vec3(2, 2, 0.2f));
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 10.0f));

    door.transform().SetPosition(Vec3(5, 1, 3));  // moved by code: seen from the next frame on
    // The frame carries the new position into the world; without it the ray below could still meet
    // the door at its old place.
    s.Step();
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 10.0f));
    pf::RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast(Vec3(5, 1, 0), Vec3(0, 0, 1), 10.0f, hit));
    EXPECT_NEAR(hit.distance, 2.9f, 1e-3f);

    door.GetComponent<pf::BoxCollider>()->SetEnabled(false);
    // No step or sync comes between these switches and the rays, so disabling a collider, enabling
    // it and deactivating its object must each take effect at once.
    EXPECT_FALSE(s.physics.Raycast(Vec3(5, 1, 0), Vec3(0, 0, 1), 10.0f));
    door.GetComponent<pf::BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(s.physics.Raycast(Vec3(5, 1, 0), Vec3(0, 0, 1), 10.0f));
    door.SetActive(false);
    EXPECT_FALSE(s.physics.Raycast(Vec3(5, 1, 0), Vec3(0, 0, 1), 10.0f));

    // Scale and size changes rebuild the shape.
    door.SetActive(true);
    // The door is 0.2 m deep, so a scale of 10 makes it 2 m. Its near face moves from z = 2.9 to z
    // = 2.
    door.transform().SetLocalScale(Vec3(1, 1, 10));
    s.physics.SyncTransforms();
    ASSERT_TRUE(s.physics.Raycast(Vec3(5, 1, 0), Vec3(0, 0, 1), 10.0f, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
}

TEST(Raycast, finds_the_surface_of_every_shape) {
    struct Case {
        const char* name;
        // Gets a new object at the origin and gives it its collider. It runs before the sync, so
        // fields it sets after AddComponent still shape the collider.
        std::function<void(pf::SceneObject&)> make;
        // The directions have unit length, because the check of the hit point multiplies them by
        // the distance.
        Vec3 origin, direction;
        float distance;  // < 0: a miss
        Vec3 normal;     // zero: not checked
    };
    // Distances come from the geometry. BallOffCentre: 0.6 above the centre of a unit ball the
    // surface is at x = -0.8, so 5 - 0.8 = 4.2. CapsuleOverTheTop: the cap is centred at y = 1,
    // the ray runs 0.45 above that, and the surface is about 0.218 from the axis, giving 4.782.
    const Case cases[] = {
        {"TurnedBoxCorner", [](pf::SceneObject& o) {
             // Turned by 45 degrees, the box shows the ray a vertical edge at the square root of 2
             // from its centre. Two faces meet there and either normal would do, so none is
             // checked.
             o.transform().SetEulerAngles(Vec3(0, 45, 0));
             o.AddComponent<pf::BoxCollider>(Vec3(2, 2, 2));
         }, Vec3(-5, 0, 0), Vec3(1, 0, 0), 5.0f - std::sqrt(2.0f), Vec3(0)},
        {"BoxFaceFromAbove", [](pf::SceneObject& o) { o.AddComponent<pf::BoxCollider>(Vec3(2, 1, 2), Vec3(0, 0.5f, 0)); },
         Vec3(0.3f, 5, 0.2f), Vec3(0, -1, 0), 4.0f, Vec3(0, 1, 0)},
        {"BallOffCentre", [](pf::SceneObject& o) { o.AddComponent<pf::SphereCollider>(1.0f); },
         Vec3(-5, 0.6f, 0), Vec3(1, 0, 0), 4.2f, Vec3(-0.8f, 0.6f, 0)},
        {"ScaledBall", [](pf::SceneObject& o) {
             o.transform().SetLocalScale(Vec3(2.0f));
             // The object's scale of 2 doubles the radius to 1, hence a hit at 4 m and not 4.5.
             o.AddComponent<pf::SphereCollider>(0.5f);
         }, Vec3(0, 0, -5), Vec3(0, 0, 1), 4.0f, Vec3(0, 0, -1)},
        {"CapsuleTop", [](pf::SceneObject& o) { o.AddComponent<pf::CapsuleCollider>(0.5f, 3.0f); },
         Vec3(0, 5, 0), Vec3(0, -1, 0), 3.5f, Vec3(0, 1, 0)},
        {"CapsuleSide", [](pf::SceneObject& o) { o.AddComponent<pf::CapsuleCollider>(0.5f, 3.0f); },
         Vec3(-5, 0.7f, 0), Vec3(1, 0, 0), 4.5f, Vec3(-1, 0, 0)},
        {"CapsuleOverTheTop", [](pf::SceneObject& o) { o.AddComponent<pf::CapsuleCollider>(0.5f, 3.0f); },
         Vec3(-5, 1.45f, 0), Vec3(1, 0, 0), 5.0f - std::sqrt(0.25f - 0.45f * 0.45f), Vec3(0)},
        {"CapsuleMissedAbove", [](pf::SceneObject& o) { o.AddComponent<pf::CapsuleCollider>(0.5f, 3.0f); },
         Vec3(-5, 2.1f, 0), Vec3(1, 0, 0), -1.0f, Vec3(0)},
        {"CapsuleAlongX", [](pf::SceneObject& o) {
             auto& c = o.AddComponent<pf::CapsuleCollider>(0.5f, 3.0f);
             // Lays the long axis along x, so the ray meets the rounded end at x = 1.5. An upright
             // capsule would be hit at x = 0.5, a distance of 4.5 instead of 3.5.
             c.direction = 0;
         }, Vec3(5, 0, 0), Vec3(-1, 0, 0), 3.5f, Vec3(1, 0, 0)},
        {"OffsetCentre", [](pf::SceneObject& o) { o.AddComponent<pf::SphereCollider>(0.5f, Vec3(0, 0, 2)); },
         Vec3(0, 0, -5), Vec3(0, 0, 1), 6.5f, Vec3(0, 0, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::PhysicsScene s;
        c.make(s.rt.world().CreateObject(c.name));
        s.physics.SyncTransforms();
        pf::RaycastHit hit;
        const bool found = s.physics.Raycast(c.origin, c.direction, 20.0f, hit);
        // A wrong result ends the whole test, not just this case, since the checks below read a
        // hit that would not be there.
        ASSERT_EQ(found, c.distance >= 0.0f);
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::length(hit.point - (c.origin + c.direction * c.distance)), 0.0f, 1e-3f);
        if (c.normal != Vec3(0)) {
            EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-3f);
        }
        // Just short of the surface, the ray reaches nothing.
        EXPECT_FALSE(s.physics.Raycast(c.origin, c.direction, c.distance - 0.01f));
    }
}

TEST(Raycast, hits_mesh_faces_from_both_sides) {
    testutil::PhysicsScene s;
    pf::SceneObject& level = s.rt.world().CreateObject("Level");
    auto& mesh = level.AddComponent<pf::MeshCollider>();
    mesh.SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    s.physics.SyncTransforms();
    pf::RaycastHit hit;
    // The point x = 1, z = 1 lies on the diagonal the two triangles share, so this also shows that
    // a ray can't slip through the seam.
    ASSERT_TRUE(s.physics.Raycast(Vec3(1, 2, 1), Vec3(0, -1, 0), 10.0f, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    // Either sign is accepted: the test fixes the axis of the normal, not the side it points to.
    EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-3f);
    ASSERT_TRUE(s.physics.Raycast(Vec3(1, -2, 1), Vec3(0, 1, 0), 10.0f, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
}

TEST(Raycast, refuses_bad_rays_without_harm) {
    testutil::PhysicsScene s;
    s.Floor();
    pf::LogCapture cap;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The floor lies 1 m below the other rays' start, so a refusal isn't mistaken for an empty
    // scene. A number that is not one must also be logged; for the zero direction and zero length
    // the test asks only for a miss.
    EXPECT_FALSE(s.physics.Raycast(Vec3(nan, 1, 0), Vec3(0, -1, 0), 10.0f));
    EXPECT_TRUE(cap.ContainsError("not a number"));
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, 0, 0), 10.0f));
    EXPECT_FALSE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, -1, 0), 0.0f));
    // An endless ray still finds the floor.
    pf::RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast(Vec3(0, 1, 0), Vec3(0, -1, 0), pf::kInfiniteDistance, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

}  // namespace

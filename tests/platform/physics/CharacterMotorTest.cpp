#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsScene.h"

using pf::Vec3;

namespace {

constexpr float kTolerance = 0.05f;

// A 2 m tall, 0.5 m wide motor whose feet stand at `feet`.
pf::CharacterMotor& MakeMotor(testutil::PhysicsScene& s, const Vec3& feet) {
    pf::SceneObject& o = s.rt.world().CreateObject("Player");
    o.SetTag("Player");
    o.transform().SetPosition(feet + Vec3(0, 1.0f, 0));
    return o.AddComponent<pf::CharacterMotor>();
}

float Feet(const pf::CharacterMotor& m) { return m.transform().position().y - 1.0f; }

// Walks `steps` physics steps of `perStep` displacement, with a light push down like gravity.
void Walk(pf::CharacterMotor& m, const Vec3& perStep, int steps) {
    for (int i = 0; i < steps; ++i) m.Move(perStep + Vec3(0, -0.02f, 0));
}

TEST(CharacterMotor, stands_on_a_floor_after_falling) {
    testutil::PhysicsScene s;
    s.Floor();
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 1.0f, 0));
    m.Move(Vec3(0, -0.1f, 0));
    EXPECT_FALSE(m.isGrounded());
    for (int i = 0; i < 20; ++i) m.Move(Vec3(0, -0.1f, 0));
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(Feet(m), 0.0f, kTolerance);
    EXPECT_GE(Feet(m), 0.0f);
    // Standing still keeps it on the floor; a zero move changes nothing.
    m.Move(Vec3(0, -0.0075f, 0));
    EXPECT_TRUE(m.isGrounded());
    m.Move(Vec3(0, 0, 0));
    EXPECT_TRUE(m.isGrounded());
}

TEST(CharacterMotor, a_jump_stops_under_a_ceiling) {
    testutil::PhysicsScene s;
    s.Floor();
    s.Box("Ceiling", Vec3(0, 3.0f, 0), Vec3(10, 1, 10));  // underside at y = 2.5
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    m.Move(Vec3(0, -0.01f, 0));
    const int flags = m.Move(Vec3(0.1f, 1.0f, 0));
    EXPECT_TRUE(flags & pf::CharacterMotor::kTouchedAbove);
    EXPECT_FALSE(m.isGrounded());
    EXPECT_NEAR(m.transform().position().y + 1.0f, 2.5f, kTolerance);  // head against the ceiling
    EXPECT_NEAR(m.transform().position().x, 0.1f, 1e-3f);
}

TEST(CharacterMotor, slides_along_a_wall) {
    testutil::PhysicsScene s;
    s.Floor();
    s.Box("Wall", Vec3(2.5f, 1.5f, 0), Vec3(1, 3, 40));  // its face at x = 2
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    Walk(m, Vec3(0.1f, 0, 0.1f), 40);
    const Vec3 p = m.transform().position();
    EXPECT_LE(p.x, 1.5f + 1e-3f);       // never into the wall
    EXPECT_GT(p.x, 1.4f);               // pressed against it
    EXPECT_NEAR(p.z, 4.0f, 0.15f);      // and the along-wall part of the walk kept its speed
    EXPECT_TRUE(m.collisionFlags() & pf::CharacterMotor::kTouchedSides);
    EXPECT_TRUE(m.isGrounded());
    // A corner stops it for good.
    s.Box("EndWall", Vec3(0, 1.5f, 6.5f), Vec3(10, 3, 1));  // face at z = 6
    Walk(m, Vec3(0.1f, 0, 0.1f), 40);
    EXPECT_LE(m.transform().position().z, 5.5f + 1e-3f);
    EXPECT_LE(m.transform().position().x, 1.5f + 1e-3f);
}

TEST(CharacterMotor, walks_through_colliders_on_the_ignore_raycast_layer) {
    testutil::PhysicsScene s;
    s.Floor();
    pf::SceneObject& lens = s.Box("Lens", Vec3(2.5f, 1.0f, 0), Vec3(1, 2, 4));
    lens.GetComponent<pf::BoxCollider>()->layer = pf::ColliderLayer::IgnoreRaycast;
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    Walk(m, Vec3(0.1f, 0, 0), 50);
    EXPECT_GT(m.transform().position().x, 4.5f);
}

TEST(CharacterMotor, falls_off_a_ledge) {
    testutil::PhysicsScene s;
    s.Box("Platform", Vec3(-2.5f, 0.5f, 0), Vec3(5, 1, 5));  // top at y = 1, edge at x = 0
    s.Box("Ground", Vec3(0, -3.5f, 0), Vec3(40, 1, 40));     // top at y = -3
    pf::CharacterMotor& m = MakeMotor(s, Vec3(-1.0f, 1.0f, 0));
    Walk(m, Vec3(0, 0, 0), 1);
    ASSERT_TRUE(m.isGrounded());
    Walk(m, Vec3(0.05f, 0, 0), 20);  // x = 0: over the edge with half the body
    Walk(m, Vec3(0.05f, 0, 0), 20);  // x = 1: past it
    EXPECT_FALSE(m.isGrounded());
    EXPECT_LT(Feet(m), 1.0f);
    for (int i = 0; i < 60 && !m.isGrounded(); ++i) m.Move(Vec3(0, -0.2f, 0));
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(Feet(m), -3.0f, kTolerance);
}

TEST(CharacterMotor, climbs_steps_up_to_its_step_offset) {
    struct Case {
        float step;
        bool climbs;
    };
    for (const Case c : {Case{0.1f, true}, Case{0.2f, true}, Case{0.28f, true}, Case{0.4f, false}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.step);
        testutil::PhysicsScene s;
        s.Floor();
        s.Box("Step", Vec3(4.0f, c.step * 0.5f, 0), Vec3(4, c.step, 4));  // face at x = 2
        pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
        Walk(m, Vec3(0.072f, 0, 0), 60);  // 4.3 m at walking pace
        const Vec3 p = m.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.x, 4.0f);
            EXPECT_NEAR(Feet(m), c.step, kTolerance);
            EXPECT_TRUE(m.isGrounded());
        } else {
            EXPECT_LT(p.x, 1.6f);  // its round bottom may lean over the step's rim
            EXPECT_NEAR(Feet(m), 0.0f, kTolerance);
        }
    }
}

TEST(CharacterMotor, walks_up_and_down_a_flight_of_stairs_without_leaving_them) {
    testutil::PhysicsScene s;
    s.Floor();
    for (int i = 1; i <= 5; ++i)  // 0.2 m rises, 0.3 m treads, from x = 2.3 on
        s.Box("Step", Vec3(7.0f + i * 0.3f, i * 0.1f, 0), Vec3(10, i * 0.2f, 4));
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    m.Move(Vec3(0, -0.0075f, 0));
    int airborne = 0;
    for (int i = 0; i < 100; ++i) airborne += !(m.Move(Vec3(0.05f, -0.0075f, 0)) & pf::CharacterMotor::kTouchedBelow);
    EXPECT_EQ(airborne, 0);
    EXPECT_NEAR(Feet(m), 1.0f, kTolerance);
    for (int i = 0; i < 100; ++i) airborne += !(m.Move(Vec3(-0.05f, -0.0075f, 0)) & pf::CharacterMotor::kTouchedBelow);
    EXPECT_EQ(airborne, 0);  // it follows the steps down instead of dropping off each one
    EXPECT_NEAR(Feet(m), 0.0f, kTolerance);
}

TEST(CharacterMotor, walks_up_gentle_slopes_only) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20.0f, true}, Case{35.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        testutil::PhysicsScene s;
        s.Floor();
        // A 10 m plank tilted up along +x whose top surface leaves the floor at x = 1.
        pf::SceneObject& ramp = s.rt.world().CreateObject("Ramp");
        ramp.transform().SetEulerAngles(Vec3(0, 0, c.degrees));
        if (ramp.transform().right().y < 0) ramp.transform().SetEulerAngles(Vec3(0, 0, -c.degrees));
        const Vec3 right = ramp.transform().right(), up = ramp.transform().up();
        ramp.transform().SetPosition(Vec3(1, 0, 0) + right * 5.0f - up * 0.25f);
        ramp.AddComponent<pf::BoxCollider>(Vec3(10, 0.5f, 4));
        s.physics.SyncTransforms();

        pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
        Walk(m, Vec3(0.072f, 0, 0), 50);  // 3.6 m of walking
        if (c.climbs) {
            EXPECT_GT(Feet(m), 0.5f);
            EXPECT_GT(m.transform().position().x, 2.0f);
            EXPECT_TRUE(m.isGrounded());
        } else {
            EXPECT_LT(Feet(m), 0.45f);
            EXPECT_LT(m.transform().position().x, 1.5f);
        }
    }
}

TEST(CharacterMotor, disabled_motor_can_be_placed_and_enabled_again) {
    testutil::PhysicsScene s;
    s.Floor();
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, 0, 0));
    m.object().AddComponent<pf::CapsuleCollider>(0.5f, 2.0f);  // the player's own body never blocks its motor
    Walk(m, Vec3(0.05f, 0, 0), 10);
    ASSERT_TRUE(m.isGrounded());
    ASSERT_NEAR(m.transform().position().x, 0.5f, 1e-3f);

    pf::LogCapture cap;
    m.SetEnabled(false);
    m.object().GetComponent<pf::CapsuleCollider>()->SetEnabled(false);
    EXPECT_EQ(m.Move(Vec3(1, 0, 0)), pf::CharacterMotor::kTouchedNothing);
    EXPECT_TRUE(cap.ContainsError("CharacterMotor.Move called on inactive motor 'Player'"));
    EXPECT_NEAR(m.transform().position().x, 0.5f, 1e-6f);
    EXPECT_FALSE(m.isGrounded());
    // Disabled, it is out of the world: rays pass where it stands.
    EXPECT_FALSE(s.physics.Raycast(Vec3(0.5f, 1, -3), Vec3(0, 0, 1), 10.0f));

    m.transform().SetPosition(Vec3(10, 1.0f, 10));
    m.SetEnabled(true);
    m.object().GetComponent<pf::CapsuleCollider>()->SetEnabled(true);
    Walk(m, Vec3(0.05f, 0, 0), 2);
    EXPECT_NEAR(m.transform().position().x, 10.1f, 1e-3f);
    EXPECT_NEAR(m.transform().position().z, 10.0f, 1e-3f);
    EXPECT_TRUE(m.isGrounded());
    pf::RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast(Vec3(10.1f, 1, 7), Vec3(0, 0, 1), 10.0f, hit));
    EXPECT_EQ(hit.tag, "Player");
}

TEST(CharacterMotor, refuses_bad_moves_and_climbs_out_of_overlaps) {
    testutil::PhysicsScene s;
    s.Floor();
    pf::CharacterMotor& m = MakeMotor(s, Vec3(0, -0.3f, 0));  // sunk into the floor
    pf::LogCapture cap;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m.Move(Vec3(nan, 0, 0));
    EXPECT_TRUE(cap.ContainsError("not a number"));
    EXPECT_NEAR(Feet(m), -0.3f, 1e-6f);
    m.Move(Vec3(0, -0.01f, 0));
    EXPECT_NEAR(Feet(m), 0.0f, kTolerance);
    EXPECT_GE(Feet(m), -0.005f);
    EXPECT_TRUE(m.isGrounded());
    // A door swung into it: the next move pushes it out sideways.
    pf::SceneObject& door = s.Box("Door", Vec3(0.6f, 1.1f, 0), Vec3(0.1f, 2.2f, 1.0f));  // 0.15 m into the body
    m.Move(Vec3(0, -0.01f, 0));
    EXPECT_LT(m.transform().position().x, 0.55f - 0.5f + 1e-3f);
    EXPECT_FALSE(s.physics.CheckCapsule(m.transform().position() - Vec3(0, 0.5f, 0),
                                        m.transform().position() + Vec3(0, 0.5f, 0), 0.5f, {&m.object()}));
    door.SetActive(false);
    // Placed by code while enabled: the next move starts from there.
    m.transform().SetPosition(Vec3(3, 1.5f, 0));
    m.Move(Vec3(0, -0.1f, 0));
    EXPECT_NEAR(m.transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(Feet(m), 0.4f, 1e-3f);
}

}  // namespace

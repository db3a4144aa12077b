/*
 * Checks the exact sweep of an upright capsule against the physics scene's capsule cast on 400
 * seeded random cases, each a single box turned about the vertical axis. Every case builds a fresh
 * scene, runs the exact sweep, drops the case if the sweep declines it or the capsule starts in
 * overlap, and then compares hit, distance and normal. The totals at the end keep those skips from
 * emptying the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/UprightSweep.h"

using pf::Vec3;

namespace {

// The exact upright sweeps must agree with the general convex cast they stand in for.
TEST(UprightSweep, agrees_with_the_general_cast) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(0.05f, 3.0f), yaw(0.0f, 360.0f);
    int compared = 0, hits = 0;
    for (int i = 0; i < 400; ++i) {
        testutil::PhysicsScene s;
        pf::SceneObject& o = s.rt.world().CreateObject("Box");
        o.transform().SetPosition(Vec3(unit(random), unit(random), unit(random)));
        o.transform().SetEulerAngles(Vec3(0, yaw(random), 0));
        const Vec3 boxSize(size(random), size(random), size(random));
        o.AddComponent<pf::BoxCollider>(boxSize);
        s.physics.SyncTransforms();

        pf::UprightCapsule capsule;
        capsule.radius = 0.2f + 0.4f * std::abs(unit(random));
        capsule.straight = 1.0f + unit(random) * 0.5f;
        const bool vertical = i % 2 == 0;
        Vec3 motion = vertical ? Vec3(0, unit(random) * 6.0f, 0) : Vec3(unit(random) * 6.0f, 0, unit(random) * 6.0f);
        // Taking off half the motion and half the straight part puts the capsule's middle at the
        // random point halfway through the sweep, so many paths cross the box near the origin.
        capsule.bottom = Vec3(unit(random), unit(random), unit(random)) * 1.5f - motion * 0.5f -
                         Vec3(0, capsule.straight * 0.5f, 0);
        const pf::UprightBox box{o.transform().position(), o.transform().rotation(), boxSize * 0.5f};
        pf::UprightSweepHit exact;
        bool handled = false;
        const bool found = pf::SweepUprightCapsule(capsule, motion, box, exact, handled);
        // An unhandled case gives no verdict, so found is not compared and the case does not
        // count.
        if (!handled) continue;
        const Vec3 top = capsule.bottom + Vec3(0, capsule.straight, 0);
        // Starting overlaps are nobody's hit: the general cast does not see them either.
        if (o.GetComponent<pf::BoxCollider>()->ContainsPoint(capsule.bottom)) continue;
        if (s.physics.CheckCapsule(capsule.bottom, top, capsule.radius)) continue;
        pf::SweepHit general;
        const bool generalFound =
            s.physics.CapsuleCast(capsule.bottom, top, capsule.radius, motion, glm::length(motion), general);
        SCOPED_TRACE(i);
        ++compared;
        ASSERT_EQ(found, generalFound);
        if (!found) continue;
        ++hits;
        // Bullet rounds a box's edges by its collision margin (4 cm), so a rim is met a little
        // later there; faces agree closely.
        const Vec3 n = glm::inverse(box.rotation) * exact.normal;
        // In the box's own frame a face normal has one component near 1; an edge normal such as
        // (0.707, 0.707, 0) stays below the limit.
        const bool face = std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}) > 0.999f;
        if (face) {
            EXPECT_NEAR(exact.distance, general.distance, 5e-3f);
            EXPECT_GT(glm::dot(exact.normal, general.normal), 0.99f);
        } else {
            // The bound is lopsided: the exact hit may come up to 10 cm earlier, but at most 5 mm
            // later.
            EXPECT_LE(exact.distance, general.distance + 5e-3f);
            EXPECT_LE(general.distance - exact.distance, 0.1f);
        }
        EXPECT_GT(glm::dot(exact.normal, general.normal), 0.8f);
        EXPECT_LT(glm::dot(exact.normal, motion), 0.0f);
    }
    EXPECT_GT(compared, 200);
    EXPECT_GT(hits, 60);
}

}  // namespace

/*
 * Pins the rules of the math helpers that callers rely on: clamping and angle wrapping, the order
 * of Euler rotations, and the bounds and repeatability of the random source. Each test calls the
 * helpers directly and compares with numbers worked out by hand, or with a second way to the same
 * result.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"

namespace pf {
namespace {

TEST(Mathf, unit_rules) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);  // factor clamped
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
    // 1080 is three full turns, so it counts as 0 and the difference is 90.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080, 90), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // The short way from 350 to 10 is +20; half of it added to 350 gives 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);  // shortest arc, not wrapped
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 7), 0.0f);
    struct {
        float in;
        int out;
    } rounding[] = {{10.5f, 10}, {11.5f, 12}, {-10.5f, -10}, {0.49f, 0}, {2.51f, 3}};
    for (auto r : rounding) EXPECT_EQ(Mathf::RoundToInt(r.in), r.out) << r.in;
}

TEST(Rotation, euler_applies_z_then_x_then_y_and_reads_back_in_range) {
    // Yaw 90 turns forward (+Z) to +X; pitch 90 turns it down to -Y.
    Vec3 f = Rotation::Euler(0, 90, 0) * kVec3Forward;
    EXPECT_NEAR(f.x, 1.0f, 1e-6);
    Vec3 down = Rotation::Euler(90, 0, 0) * kVec3Forward;
    EXPECT_NEAR(down.y, -1.0f, 1e-6);
    // Order: the roll happens first, in the object's own frame.
    Quat q = Rotation::Euler(30, 40, 50);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    Quat manual = Rotation::AngleAxis(40, kVec3Up) * Rotation::AngleAxis(30, kVec3Right) *
                  Rotation::AngleAxis(50, kVec3Forward);
    EXPECT_NEAR(Rotation::Angle(q, manual), 0.0f, 1e-2);

    struct {
        Vec3 in, out;
    } cases[] = {{{-10, 0, 0}, {350, 0, 0}}, {{30, 40, 50}, {30, 40, 50}}, {{0, -90, 0}, {0, 270, 0}},
                 {{0, 0, 370}, {0, 0, 10}}, {{100, 0, 0}, {80, 180, 180}}};
    for (auto c : cases) {
        Vec3 e = Rotation::ToEuler(Rotation::Euler(c.in));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
}

TEST(Random, ranges_closed_for_reals_half_open_for_whole_numbers_and_seeded) {
    Random a(7), b(7);
    for (int i = 0; i < 20000; ++i) {
        int v = a.Range(0, 3);
        EXPECT_EQ(v, b.Range(0, 3));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = a.Range(-1.0f, 1.0f);
        // The result is dropped; the draw keeps b in step with a.
        b.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // An empty range returns its bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    float swapped = a.Range(2.0f, 1.0f);
    EXPECT_TRUE(swapped >= 1.0f && swapped <= 2.0f);
}

}  // namespace
}  // namespace pf

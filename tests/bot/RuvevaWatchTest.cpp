#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bot/BotWalker.h"
#include "bot/RuvevaWatch.h"

namespace {

using Mode = rv::RuvevaWatch::Mode;
using rv::RuvevaWatch;

TEST(RuvevaWatch, the_time_to_reach_ramps_up_from_the_speed_now_then_holds_the_top_speed) {
    struct Case {
        float gap, speed, top, accel, seconds;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 6.5f, 12.0f, 0.0f},       // already there
        {-1.0f, 3.0f, 6.5f, 12.0f, 0.0f},      // within reach
        {1.5f, 0.0f, 6.5f, 12.0f, 0.5f},       // from a standstill: 12/2 * 0.5^2
        {6.5f, 6.5f, 6.5f, 12.0f, 1.0f},       // at the top speed already
        {10.0f, 20.0f, 6.5f, 12.0f, 10.0f / 6.5f},  // faster than the top is held to it
        // 0 -> 6 m/s over 0.5 s covers 1.5 m, the other 4.5 m at 6 m/s
        {6.0f, 0.0f, 6.0f, 12.0f, 1.25f},
        {3.0f, 3.0f, 6.5f, 0.0f, 1.0f},        // no pick-up: the speed now
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RuvevaWatch::TimeToReach(c.gap, c.speed, c.top, c.accel), c.seconds, 1e-4f)
            << "gap " << c.gap << " speed " << c.speed;
}

// The bot at the origin looking north (+z) with a view 90 degrees wide; the Ruveva somewhere.
struct DecideCase {
    const char* what;
    pf::Vec3 at;
    float speed;
    bool frozen, seen, inSight, effigy;
    Mode mode;
    bool waiting = false;  // for its first sight of the player
};

TEST(RuvevaWatch, it_flicks_a_look_only_when_the_ruveva_could_come_within_reach_before_the_next_one) {
    const DecideCase cases[] = {
        {"far and out of sight", {0, 0, 30}, 3.6f, false, false, false, false, Mode::Free},
        {"far but in sight: kept beyond the edge", {0, 0, 15}, 1.6f, false, false, true, false, Mode::Edge},
        {"near and rushing in", {0, 0, -3}, 6.5f, false, false, true, false, Mode::Glance},
        {"near, frozen and seen: the look ends", {0, 0, -4}, 0.0f, true, true, true, false, Mode::Edge},
        {"right upon the bot", {0, 0, -2}, 0.0f, false, false, true, false, Mode::Glance},
        {"10 m off, just starting", {0, 0, -10}, 0.0f, false, false, true, false, Mode::Edge},
        {"near but held by an effigy", {0, 0, -3}, 0.0f, false, false, true, true, Mode::Free},
        {"near, waiting behind a wall", {0, 0, -3}, 0.0f, false, false, false, false, Mode::Free, true},
        {"near, waiting, and the bot in its sight", {0, 0, -3}, 0.0f, false, false, true, false, Mode::Edge, true},
    };
    RuvevaWatch watch;
    rv::BotEyes::Pose pose;
    pose.feet = pf::Vec3(0.0f, 0.9f, 0.0f);
    pose.eye = pf::Vec3(0.0f, 1.6f, 0.0f);
    for (const DecideCase& c : cases) {
        RuvevaWatch::Sight sight;
        sight.position = c.at;
        sight.speed = c.speed;
        sight.topSpeed = 6.5f;
        sight.frozen = c.frozen;
        sight.seen = c.seen;
        sight.inSight = c.inSight;
        sight.effigy = c.effigy;
        sight.waiting = c.waiting;
        EXPECT_EQ(watch.Decide(sight, pose, 45.0f, 1.0f / 60.0f, 24.0f), c.mode) << c.what;
    }
}

TEST(RuvevaWatch, between_looks_it_sits_just_beyond_the_edge_and_a_look_brings_it_just_inside) {
    RuvevaWatch watch;
    rv::BotEyes::Pose pose;
    pose.eye = pf::Vec3(0.0f, 1.6f, 0.0f);
    RuvevaWatch::Sight sight;
    sight.position = pf::Vec3(0.0f, 0.0f, 5.0f);  // due north, at yaw 0
    struct Case {
        float viewYaw;
        Mode mode;
        float yaw;
    };
    const Case cases[] = {
        {60.0f, Mode::Edge, 52.0f},     // on the right of it: held 7 degrees past the 45 degree edge
        {-80.0f, Mode::Edge, -52.0f},   // on the left
        {60.0f, Mode::Glance, 36.0f},   // a look turns it 9 degrees inside the edge
        {-170.0f, Mode::Glance, -36.0f},
        {20.0f, Mode::Glance, 20.0f},   // already well inside: the view stays
    };
    for (const Case& c : cases) {
        pose.yaw = c.viewYaw;
        EXPECT_NEAR(watch.EdgeYaw(sight, pose, 45.0f, c.mode), c.yaw, 1e-3f) << c.viewYaw;
    }
}

TEST(RuvevaWatch, on_a_long_walk_it_looks_back_now_and_then_at_a_ruveva_hunting_out_of_view) {
    struct Case {
        const char* what;
        pf::Vec3 at;
        bool hunting, effigy;
        bool seenOnLook;  // the view finds it as soon as the bot looks
        int looksMin, looksMax;  // in 20 s
        float longest;           // s the longest look lasted at most
    };
    const Case cases[] = {
        // every 2 to 5 s, each at most 0.4 s
        {"hunting, 10 m behind", {0, 0, -10}, true, false, false, 4, 10, 0.42f},
        {"a look ends once the view holds it", {0, 0, -10}, true, false, true, 4, 10, 0.05f},
        {"not hunting: no look", {0, 0, -10}, false, false, false, 0, 0, 0.0f},
        {"held by an effigy: no look", {0, 0, -10}, true, true, false, 0, 0, 0.0f},
        {"too far to be closing: no look", {0, 0, -40}, true, false, false, 0, 0, 0.0f},
    };
    const float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        RuvevaWatch watch;
        watch.SetSeed(7);
        rv::BotEyes::Pose pose;
        RuvevaWatch::Sight sight;
        sight.position = c.at;
        sight.hunting = c.hunting;
        sight.effigy = c.effigy;
        int looks = 0;
        float look = 0.0f, longest = 0.0f;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            const bool looking = watch.GlanceBack(sight, pose, dt);
            if (looking && look == 0.0f) ++looks;
            look = looking ? look + dt : 0.0f;
            longest = std::max(longest, look);
            sight.seen = looking && c.seenOnLook;  // seen on the frame after the turn
        }
        EXPECT_GE(looks, c.looksMin) << c.what;
        EXPECT_LE(looks, c.looksMax) << c.what;
        EXPECT_LE(longest, c.longest) << c.what;
    }
}

TEST(BotWalker, no_step_near_the_ruveva_leads_into_its_seizing_ring) {
    // The Ruveva due north of the bot (yaw 0), seizing at 2.3 m, the band 0.8 m beyond it.
    struct Case {
        const char* what;
        float distance, moveYaw;
        bool slidIn;
        float least;  // degrees the step must lead off the way to it, at least
    };
    const Case cases[] = {
        {"far off: the step stands", 5.0f, 0.0f, false, 0.0f},
        {"at the band's edge: along the ring, not in", 3.1f, 10.0f, false, 90.0f},
        {"in the band: outwards", 2.7f, -30.0f, false, 117.0f},
        {"inside the ring: all but straight out", 2.0f, 40.0f, false, 165.0f},
        {"a rail turned the last step in: straight out", 2.9f, 100.0f, true, 180.0f},
    };
    const pf::Vec3 feet(0.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        const pf::Vec3 ruveva(0.0f, 0.0f, c.distance);
        const float yaw = rv::BotWalker::KeepOut(feet, c.moveYaw, ruveva, 2.3f, 0.8f, c.slidIn);
        const float off = std::fabs(rv::BotEyes::TurnBetween(0.0f, yaw));
        EXPECT_GE(off, c.least - 0.01f) << c.what;
        // It turns no more than it must: a step that was clear already stands.
        if (c.least == 0.0f) {
            EXPECT_FLOAT_EQ(yaw, c.moveYaw) << c.what;
        }
        // Turned to the side it was on.
        if (off > 0.0f && off < 179.0f) {
            EXPECT_EQ(rv::BotEyes::TurnBetween(0.0f, yaw) >= 0.0f, c.moveYaw >= 0.0f) << c.what;
        }
    }
    // A step already leading away stands, wherever it is.
    EXPECT_FLOAT_EQ(rv::BotWalker::KeepOut(feet, 170.0f, pf::Vec3(0, 0, 2.0f), 2.3f, 0.8f, false), 170.0f);
}

}  // namespace

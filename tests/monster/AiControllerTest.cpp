/*
 * Tests how the AiController picks path points, decides it has arrived and pauses between them.
 * The Patrol tests switch the Ruveva's own tick off and call GetPath and CheckReachedPathEnd in
 * its place: an arrival sets awaitingReset and draws a pause, and stepping the world ends the
 * pause and chooses the next point. PatrolWalk leaves everything running and watches the same
 * cycle from outside.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RuvevaTestWorld.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rvtest {
namespace {

using pf::Vec3;

// The path controller on its own: the Ruveva's tick is off, the test plays its part.
class Patrol : public ::testing::Test {
protected:
    void SetUp() override { t.ruveva->SetEnabled(false); }
    // Arrives at the current point and waits the pause out; the point it heads for next.
    int ArriveAndWait() {
        // Passing the target itself as the position counts as having arrived. The loop ends with
        // the pause, so this must not be called with fewer than two usable points, where the pause
        // never ends.
        EXPECT_TRUE(t.ai->CheckReachedPathEnd(t.ai->GetPath()));
        while (t.ai->awaitingReset) t.Step();
        return t.ai->currentPathPoint;
    }
    RuvevaTestWorld t{Vec3(0.0f, 0.0f, 30.0f)};
};

TEST_F(Patrol, a_pause_drawn_as_3_5_lasts_3_5_s_of_physics_time_and_every_pause_keeps_to_its_bounds) {
    t.PathPoint(Vec3(5.0f, 0.0f, 5.0f));
    t.PathPoint(Vec3(-5.0f, 0.0f, 5.0f));
    t.Step();
    // Equal bounds leave the draw a single possible value.
    t.ai->pathCooldownLow = t.ai->pathCooldownHigh = 3.5f;
    ASSERT_TRUE(t.ai->CheckReachedPathEnd(t.ai->GetPath()));
    EXPECT_FALSE(t.anim->GetBool("Walking"));
    EXPECT_FLOAT_EQ(t.ai->pathCooldown, 3.5f);
    // A second arrival during the pause changes nothing.
    EXPECT_FALSE(t.ai->CheckReachedPathEnd(t.ai->GetPath()));
    const double start = pf::Time::time();
    while (t.ai->awaitingReset) t.Step();
    // The pause can end only on a step, so it may run over by one step of 0.02 s; the rest is for
    // rounding.
    EXPECT_NEAR(pf::Time::time() - start, 3.5, 0.021);
    EXPECT_TRUE(t.anim->GetBool("Walking"));

    t.ai->pathCooldownLow = 3.5f;
    t.ai->pathCooldownHigh = 5.0f;
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // Ends the pause by hand so that the next arrival draws again without waiting.
        t.ai->awaitingReset = false;
        ASSERT_TRUE(t.ai->CheckReachedPathEnd(t.ai->GetPath()));
        low = std::min(low, t.ai->pathCooldown);
        high = std::max(high, t.ai->pathCooldown);
    }
    EXPECT_GE(low, 3.5f);
    EXPECT_LE(high, 5.0f);
    // The range is 1.5 s wide, so 200 even draws all but surely land within 0.2 s of both ends.
    EXPECT_LT(low, 3.7f);
    EXPECT_GT(high, 4.8f);
}

TEST_F(Patrol, arrival_means_within_2_5_m_of_the_point) {
    t.PathPoint(Vec3(5.0f, 0.0f, 5.0f));
    t.PathPoint(Vec3(-5.0f, 0.0f, 5.0f));
    t.Step();
    const Vec3 point = t.ai->GetPath();
    // Exactly 2.5 m does not count as arrived; the distance has to be smaller.
    EXPECT_FALSE(t.ai->CheckReachedPathEnd(point + Vec3(2.5f, 0.0f, 0.0f)));
    EXPECT_FALSE(t.ai->awaitingReset);
    EXPECT_TRUE(t.ai->CheckReachedPathEnd(point + Vec3(2.4f, 0.0f, 0.0f)));
}

TEST_F(Patrol, the_same_point_is_never_chosen_twice_in_a_row_and_two_points_alternate) {
    t.PathPoint(Vec3(5.0f, 0.0f, 5.0f));
    t.PathPoint(Vec3(-5.0f, 0.0f, 5.0f));
    t.PathPoint(Vec3(0.0f, 0.0f, 12.0f));
    t.Step();
    t.ai->pathCooldownLow = t.ai->pathCooldownHigh = 0.02f;
    std::vector<int> seen(3, 0);
    int previous = t.ai->currentPathPoint;
    for (int i = 0; i < 60; ++i) {
        const int next = ArriveAndWait();
        EXPECT_NE(next, previous);
        ++seen[next];
        previous = next;
    }
    // Sixty draws over three points give about 20 each, so more than 5 is a loose bound that still
    // catches a neglected point.
    for (int count : seen) EXPECT_GT(count, 5);

    t.ai->pathPoints.pop_back();
    t.ai->currentPathPoint = 0;
    // With two points the choice is forced: starting from 0 the results run 1, 0, 1, 0, 1, 0.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ArriveAndWait(), (i + 1) % 2);
}

TEST_F(Patrol, missing_points_are_skipped_and_with_fewer_than_two_the_pause_lasts_with_one_log_line) {
    pf::LogCapture log;
    t.PathPoint(Vec3(5.0f, 0.0f, 5.0f));
    t.ai->pathPoints.emplace_back();  // a reference that went nowhere
    t.PathPoint(Vec3(-5.0f, 0.0f, 5.0f));
    t.Step();
    t.ai->pathCooldownLow = t.ai->pathCooldownHigh = 0.02f;
    t.ai->currentPathPoint = 0;
    for (int i = 0; i < 20; ++i) EXPECT_NE(ArriveAndWait(), 1);
    // Standing on the missing point counts as arrived: the next draw takes a real one.
    t.ai->currentPathPoint = 1;
    // For a missing point the path is the Ruveva's own position, which makes the distance zero.
    EXPECT_EQ(t.ai->GetPath(), t.RuvevaPosition());
    EXPECT_NE(ArriveAndWait(), 1);

    // One point is left. ArriveAndWait would loop forever here, so the arrival is made directly
    // and a fixed 100 steps follow, far longer than the 0.02 s pause.
    t.ai->pathPoints.resize(1);
    t.ai->currentPathPoint = 0;
    ASSERT_TRUE(t.ai->CheckReachedPathEnd(t.ai->GetPath()));
    t.Step(100);
    EXPECT_TRUE(t.ai->awaitingReset);
    EXPECT_EQ(t.ai->currentPathPoint, 0);
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("needs two path points") != std::string::npos) ++lines;
    // The pause is tried again over many steps, but the complaint must be logged once.
    EXPECT_EQ(lines, 1);
}

TEST_F(Patrol, the_path_is_the_player_once_tracking_is_forced_and_the_origin_without_points) {
    EXPECT_EQ(t.ai->GetPath(), Vec3(0.0f));
    t.PathPoint(Vec3(5.0f, 0.0f, 5.0f));
    t.ai->currentPathPoint = 0;
    EXPECT_EQ(t.ai->GetPath(), Vec3(5.0f, 0.0f, 5.0f));
    // Forced tracking takes precedence over the path point that is still set.
    t.ai->SetRuvevaAwareOfPlayer();
    EXPECT_TRUE(t.ai->forceToTrackPlayer);
    EXPECT_EQ(t.ai->GetPath(), t.rig.player->transform().position());
}

TEST(PatrolWalk, having_lost_interest_it_walks_between_its_two_points_pausing_at_each) {
    RuvevaTestWorld t(Vec3(20.0f, 0.0f, 20.0f));
    t.Face(180.0f);
    t.Wall("Screen", Vec3(0.0f, 2.0f, 10.0f), Vec3(60.0f, 4.0f, 0.4f));  // it never sees the player
    t.PathPoint(Vec3(20.0f, 0.0f, 20.0f));
    t.PathPoint(Vec3(10.0f, 0.0f, 20.0f));
    t.Step();
    std::vector<int> arrivals;
    bool waiting = false;
    for (int i = 0; i < 50 * 30; ++i) {
        t.Step();
        // Notes an arrival on the first step of a pause; without the waiting flag every step of
        // the pause would count as another one.
        if (t.ai->awaitingReset && !waiting) {
            arrivals.push_back(t.ai->currentPathPoint);
            EXPECT_LT(glm::length(t.RuvevaPosition() - t.ai->GetPath()), 2.5f);
            EXPECT_FLOAT_EQ(t.agent->speed, 1.6f);
        }
        waiting = t.ai->awaitingReset;
    }
    // 10 m at 1.6 m/s (less the 2.5 m of arrival) and a pause of 3.5 to 5 s: three to four trips.
    ASSERT_GE(arrivals.size(), 3u);
    for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_NE(arrivals[i], arrivals[i - 1]);
}

}  // namespace
}  // namespace rvtest

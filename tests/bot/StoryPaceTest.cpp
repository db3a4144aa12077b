#include <gtest/gtest.h>

#include <vector>

#include "bot/StoryPace.h"

namespace {

// Seconds a pause lasts, counted down in 60 fps frames with nothing to mind.
float Length(rv::StoryPace& pace) {
    float waited = 0.0f;
    while (pace.Waiting(1.0f / 60.0f, false)) waited += 1.0f / 60.0f;
    return waited;
}

// The pauses of one run: each arrival in scenes 1-9 and the pause after each of six targets.
std::vector<float> Pauses(std::uint64_t seed) {
    rv::StoryPace pace;
    pace.SetSeed(seed);
    std::vector<float> out;
    for (int scene = 1; scene <= 9; ++scene) {
        pace.Arrive(scene, scene);
        out.push_back(Length(pace));
        for (std::size_t done = 1; done <= 6; ++done) {
            pace.After(scene, done);
            out.push_back(Length(pace));
        }
    }
    return out;
}

TEST(StoryPace, the_seed_alone_sets_the_pauses_within_their_bounds_and_seed_zero_has_none) {
    EXPECT_EQ(Pauses(7), Pauses(7));
    EXPECT_NE(Pauses(7), Pauses(8));
    for (float p : Pauses(0)) EXPECT_EQ(p, 0.0f);
    int pauses = 0;
    for (std::uint64_t seed : {1u, 2u, 3u, 40u})
        for (float p : Pauses(seed)) {
            EXPECT_LE(p, 1.5f + 1.0f / 60.0f) << "seed " << seed;
            pauses += p > 0.0f;
        }
    EXPECT_GT(pauses, 4 * 9 * 7 / 2);  // nearly every step pauses a little
}

TEST(StoryPace, a_ruveva_to_mind_ends_the_pause_at_once) {
    rv::StoryPace pace;
    pace.SetSeed(5);
    pace.Arrive(3, 1);
    ASSERT_GT(pace.left(), 0.0f);
    EXPECT_TRUE(pace.Waiting(1.0f / 60.0f, false));
    EXPECT_FALSE(pace.Waiting(1.0f / 60.0f, true));
    EXPECT_FALSE(pace.Waiting(1.0f / 60.0f, false));  // not picked up again once it has gone
}

}  // namespace

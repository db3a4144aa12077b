#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "security/CRTEffect.h"
#include "security/SecurityWorld.h"

namespace {

using testutil::SecurityWorld;

TEST(SecurityFeed, the_ruveva_is_seen_through_the_camera_that_shows_it_and_the_picture_flickers) {
    SecurityWorld w;
    w.Run(0.2);
    EXPECT_FALSE(w.ruveva().isBeenLookedAt);  // the player's eyes are in the hall
    w.Raise();
    w.tablet().SecurityButtonClicked(SecurityWorld::kStudy);
    w.Run(0.1);
    EXPECT_EQ(w.Player().GetCurrentCamera(), w.camera(SecurityWorld::kStudy).cam.get());
    EXPECT_TRUE(w.ruveva().isBeenLookedAt);

    // About 70 % of the frames get interference, of a random strength.
    pf::Material& feed = *w.camera(SecurityWorld::kStudy).cam->GetComponent<rv::CRTEffect>()->material;
    int flickered = 0, frames = 300;
    float strongest = 0.0f;
    for (int i = 0; i < frames; ++i) {
        w.Frame();
        const float blend = feed.GetFloat("_HorrorBlend");
        flickered += blend > 0.0f;
        strongest = std::max(strongest, blend);
    }
    EXPECT_NEAR(static_cast<float>(flickered) / frames, 0.7f, 0.1f);
    EXPECT_GT(strongest, 0.5f);
    EXPECT_LE(strongest, 1.0f);

    // The hall camera has walls between it and the study: no sighting, no interference.
    w.tablet().SecurityButtonClicked(SecurityWorld::kHall);
    w.Run(0.1);
    EXPECT_FALSE(w.ruveva().isBeenLookedAt);
    w.Frame();
    EXPECT_FLOAT_EQ(
        w.camera(SecurityWorld::kHall).cam->GetComponent<rv::CRTEffect>()->material->GetFloat("_HorrorBlend"), 0.0f);
    // Lowered, the tablet leaves the player's own eyes, which see nothing of it.
    w.tablet().SecurityButtonClicked(SecurityWorld::kStudy);
    w.Run(0.1);
    EXPECT_TRUE(w.ruveva().isBeenLookedAt);
    w.ui().ToggleSecurity();
    w.Run(0.1);
    EXPECT_FALSE(w.ruveva().isBeenLookedAt);
}

}  // namespace

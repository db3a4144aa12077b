// The story's end played through the shipped scenes: from a level into the ending on the porch,
// whose loot reaches the report through the ending cinematic, which throws the rig away.
#include <gtest/gtest.h>

#include "persistence/SaveStateLight.h"
#include "persistence/ScoreController.h"
#include "platform/log/Log.h"
#include "player/PlayerVitals.h"
#include "support/LevelWorld.h"

namespace {

TEST(EndingRun, the_porch_hands_the_loot_over_while_the_rig_lives_and_the_cinematic_ends_on_the_report) {
    testutil::LevelWorld w;
    ASSERT_TRUE(w.Start(91));
    w.Player().playerVitalsComponent->currentFortune = 2750;
    w.Player().LoadLevel(14, 0, rv::PlayerController::kTransitionBasic);
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == 14; }), 0.0);
    ASSERT_TRUE(rv::PlayerController::main) << "the rig arrives on the porch";
    EXPECT_TRUE(w.Player().cameraIsAnimating) << "the porch camera holds the view";
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == 15; }, 20.0), 0.0);
    ASSERT_TRUE(rv::ScoreController::main);
    EXPECT_EQ(rv::ScoreController::main->currentScore, 2750);
    EXPECT_EQ(rv::ScoreController::main->currentGameModeIndex, 0);
    w.Run(0.2);
    EXPECT_FALSE(rv::PlayerController::main) << "the cinematic throws the rig away";
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == 20; }, 35.0), 0.0);
}

// The ending started on its own (no player comes) plays to the report with no error line but the
// first run's missing score file, and the report has a score store to keep the result in.
TEST(EndingRun, the_ending_started_on_its_own_reaches_the_report_without_an_error) {
    pf::LogCapture log;
    testutil::LevelWorld w;
    ASSERT_TRUE(w.Start(14));
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == 20; }, 60.0), 0.0);
    w.Run(0.2);
    EXPECT_TRUE(rv::SaveStateLight::main) << "the report's own score store";
    for (const auto& line : log.Lines())
        EXPECT_FALSE(line.level == pf::LogLevel::Error && line.text != "No save data found!") << line.text;
}

TEST(EndingRun, the_title_card_leads_to_the_intro_and_the_intro_to_the_grounds_with_the_first_rig) {
    testutil::LevelWorld w;
    ASSERT_TRUE(w.Start(1));
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == 13; }, 3.0), 0.0);
    EXPECT_FALSE(rv::PlayerController::main) << "the intro is watched without a rig";
    ASSERT_GT(w.RunUntil([&] { return w.Scene() == 2; }, 40.0), 0.0);
    w.Run(0.2);
    EXPECT_TRUE(rv::PlayerController::main);
}

}  // namespace

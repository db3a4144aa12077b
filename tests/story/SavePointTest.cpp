#include <gtest/gtest.h>

#include "StoryWorld.h"
#include "menus/GameMode.h"
#include "persistence/SaveState.h"
#include "world/InteractiveSaveGame.h"

namespace rvtest {
namespace {

using pf::Vec3;

// A pages run never touches the story save: its recorders refuse as the endgame's do.
TEST(SavePoint, in_pages_mode_a_recorder_refuses_to_save_and_stays_free) {
    StoryWorld s;
    s.w().rt().world().CreateObject("Mode").AddComponent<rv::GameMode>().isPagesMode = true;
    auto& recorder = s.w().Box("Recorder", Vec3(0.0f, 1.6f, 1.0f), Vec3(0.3f), "Interactive").AddComponent<rv::InteractiveSaveGame>();
    s.Step(2);
    ASSERT_TRUE(rv::GameMode::main && rv::GameMode::main->isPagesMode);
    recorder.TouchInteractive();
    EXPECT_EQ(s.Prompt(), "Cannot save at this time...");
    EXPECT_FALSE(s.SaveFileExists());
    EXPECT_FALSE(recorder.interactiveInUse);
    s.Run(1.55f);
    EXPECT_EQ(s.Prompt(), "") << "for 1.5 s";
}

}  // namespace
}  // namespace rvtest

/*
 * Checks the text line the trace writer makes for a frame, first as a returned string and then as
 * a file read back. One test sets known values in a small world and looks for exact pieces of the
 * line, while the other runs without a player. FrameLine takes just a frame number, so the values
 * it prints come from whatever world stands at the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "PlayerTestWorld.h"
#include "hud/UiController.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerVitals.h"
#include "game/TraceWriter.h"

namespace rvtest {
namespace {

TEST(Trace, a_line_names_the_frame_the_players_place_and_vitals_and_the_hud_texts_on_screen) {
    // No world exists yet, so the line has to be built without a player or a HUD.
    EXPECT_EQ(rv::TraceWriter::FrameLine(0).substr(0, 8), "frame=0 ");
    PlayerTestWorld w;
    w.Floor();
    TestHud hud = w.MakeHud();
    TestRig rig = w.MakeRig(pf::Vec3(1.5f, 0.0f, -2.25f));
    w.Step(2);
    // More than a full turn, and the line must print it unwrapped; rotX comes out as yaw and rotY
    // as pitch.
    rig.look->rotX = -450.0f;
    rig.look->rotY = 12.5f;
    rig.vitals->UpdateSanity(54.25f);
    rig.vitals->UpdateFortune(320);
    hud.ui->DisplayGenericPrompt(206, 1.0f);
    hud.ui->DisplayTutorialPrompt("Say \"hi\"\nnow", rv::TutorialPrompt::None);
    hud.key->object().SetActive(false);
    hud.key->SetText("hidden text is not shown");
    const std::string line = rv::TraceWriter::FrameLine(7);
    EXPECT_NE(line.find("frame=7 time="), std::string::npos) << line;
    EXPECT_NE(line.find(" pos=1.500,0.900,-2.250 yaw=-450.00 pitch=12.50 sanity=54.25 fortune=320 "), std::string::npos)
        << line;
    // In this raw string \" and \n are two characters each, so the prompt's quotes and line break
    // must come out escaped.
    EXPECT_NE(line.find(R"( key="" generic="Game Saved..." inventory="" tutorial="Say \"hi\"\nnow")"), std::string::npos)
        << line;
}

TEST(Trace, without_a_player_the_player_values_read_dashes_and_the_file_gets_a_line_a_frame) {
    const auto file = std::filesystem::temp_directory_path() / ("rv-trace-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner scope destroys the writer before the file is read.
        PlayerTestWorld w;
        rv::TraceWriter trace(file.string());
        ASSERT_TRUE(trace.isOpen());
        for (long long frame = 0; frame < 3; ++frame) {
            w.Step();
            trace.WriteFrame(frame);
        }
    }
    std::ifstream in(file);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        EXPECT_NE(line.find("pos=- yaw=- pitch=- sanity=- fortune=- key=\"\""), std::string::npos) << line;
        ++lines;
    }
    // Guards against an empty file, where the loop would check nothing.
    EXPECT_EQ(lines, 3);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace rvtest

// Hostile command lines and runs: a clear message and a failing exit status where the run
// cannot do what it was asked, never a crash, a hang or a silent fallback.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "e2e/GameRun.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;
using rvtest::GameRun;

// Calls the parser directly, with no game run. The rows cover three kinds of refusal: an empty
// value, an option with nothing after it, and a value that is present but malformed, such as "1e3"
// for a frame count.
TEST(HostileCommandLine, empty_and_missing_values_are_refused_with_the_option_named) {
    struct Case {
        std::vector<std::string> args;
        // Only the beginning of the expected message, so a row can leave out the hint in brackets
        // that the first row spells out.
        const char* error;
    };
    const Case cases[] = {
        {{"--data-dir", ""}, "--data-dir was given an empty value (leave the option out to use the default)"},
        {{"--config-dir", ""}, "--config-dir was given an empty value"},
        {{"--headless", "--assets", ""}, "--assets was given an empty value"},
        {{"--input", ""}, "--input was given an empty value"},
        {{"--trace", ""}, "--trace was given an empty value"},
        {{"--screenshot", ""}, "--screenshot was given an empty value"},
        {{"--audio-out", ""}, "--audio-out was given an empty value"},
        {{"--scene", ""}, "--scene was given an empty value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "1e3"}, "bad frame count: 1e3"},
        {{"--fps", "nan"}, "bad frame rate: nan"},
        {{"--size", "99999x1"}, "bad window size: 99999x1"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so neither options nor an error text carry over from the row before.
        pf::AppOptions options;
        std::string error;
        EXPECT_FALSE(pf::AppOptions::Parse(c.args, options, error)) << c.args[0];
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.args[0] << ": " << error;
    }
}

// One row of the table below: what to feed the run and what must come of it. The last two fields
// have defaults so that rows without a screenshot or recording can stop at the errors.
struct HostileRun {
    const char* what;
    std::string script;     // text of an input script ("": none)
    std::string inputPath;  // or a path to use as the input script
    std::string tracePath;  // "" keeps the run's own trace file
    std::string sceneText;  // a scene 98 to start in ("": the test level)
    // What Run must return. In the table it is 1 where an output could not be produced or the
    // scene could not be read, and 0 where only the input script was bad, since the game still
    // plays without it.
    int status;
    // Each of these must turn up among the logged errors; further errors do not fail the row.
    std::vector<std::string> errors;
    std::string screenshotPath = "";  // --screenshot ("": none)
    std::string audioPath = "";       // --audio-out ("": none)
};

TEST(HostileRuns, each_run_reports_what_went_wrong_and_ends_as_it_should) {
    const HostileRun runs[] = {
        {"a trace on a full disk",
         "",
         "",
         "/dev/full",
         "",
         1,
         {"The trace file /dev/full could not be written at frame 0: No space left on device; the trace stops"}},
        {"a trace in a folder that does not exist",
         "",
         "",
         "/nonexistent-folder/trace.txt",
         "",
         1,
         {"The trace file /nonexistent-folder/trace.txt cannot be opened: No such file or directory"}},
        {"an endless input device",
         "",
         "/dev/zero",
         "",
         "",
         0,
         {"Input script /dev/zero is not a regular file; no scripted input plays"}},
        {"a script of non-finite numbers",
         "0 mouse delta nan nan\n1 pad RightX inf\n2 touch begin 0 -inf 3\n",
         "",
         "",
         "",
         0,
         {"script.input:1: 'nan' is not a finite number", "script.input:2: 'inf' is not a finite number",
          "script.input:3: '-inf' is not a finite number"}},
        {"a scene with a number beyond a float",
         "",
         "",
         "",
         "{\"objects\": [\n{\"name\": \"A\", \"position\": [1e999, 0, 0]}]}",
         1,
         {"scenes/98-hostile.json: line 2, column 32, field 'objects[0].position[0]': a number is out of range"}},
        {"a screenshot asked of a headless run",
         "", "", "", "", 1,
         {"A screenshot needs a window: run without --headless (under Xvfb on a machine with no display)"},
         "/tmp/never-written.png"},
        {"a sound recording in a folder that does not exist",
         "", "", "", "", 1,
         {"The sound could not be written to /nonexistent-folder/mix.wav: cannot open '/nonexistent-folder/mix.wav' "
          "for writing: No such file or directory"},
         "",
         "/nonexistent-folder/mix.wav"},
        {"a sound recording on a full disk",
         "", "", "", "", 1,
         {"The sound could not be written to /dev/full: writing '/dev/full' failed: No space left on device"},
         "",
         "/dev/full"},
    };
    for (const HostileRun& run : runs) {
        // Lives for one row: its folder is removed before the next row makes one of the same name.
        GameRun game("hostile");
        std::string input = run.inputPath;
        // Script text takes precedence over a path when a row gives both.
        if (!run.script.empty()) {
            input = (game.root() / "script.input").string();
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the game opens it.
            std::ofstream(input) << run.script;
        }
        int scene = rv::SceneIndex::TestLevel;
        pf::AppOptions options = game.Options(scene, 5, input);
        if (!run.sceneText.empty()) {
            // The leading 98 in the file name is the scene's index, and must agree with the start
            // scene set below.
            const fs::path file = game.root() / "98-hostile.json";
            std::ofstream(file) << run.sceneText;
            options.assetDir = game.AssetsWith({file});
            options.startScene = 98;
        }
        // An empty path here keeps the trace that Options chose, while the two fields below are
        // copied as they are because empty means none.
        if (!run.tracePath.empty()) options.trace = run.tracePath;
        options.screenshot = run.screenshotPath;
        options.audioOut = run.audioPath;
        // Set up before the run so that it is in place when the errors are logged.
        pf::LogCapture log;
        EXPECT_EQ(game.Run(options), run.status) << run.what;
        for (const std::string& error : run.errors)
            EXPECT_TRUE(log.ContainsError(error))
                << run.what << ": " << error
                << "\nfirst error: " << (log.Lines().size() < 2 ? "" : log.Lines()[log.Lines().size() - 2].text);
        // Non-finite script values must not reach the view angles. A run that ended before its
        // first frame has no samples and passes this loop.
        for (const rvtest::PlayerSample& s : game.samples)
            EXPECT_TRUE(std::isfinite(s.yaw) && std::isfinite(s.pitch)) << run.what << " at frame " << s.frame;
    }
}

}  // namespace

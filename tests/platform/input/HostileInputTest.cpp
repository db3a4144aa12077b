// Hostile input scripts and events: refused with a logged line, never undefined behaviour, never
// a NaN in the input state, never unbounded reading.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "InputRig.h"
#include "ScriptFuzzRig.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::InputRig;

constexpr const char* kHostileScript = RUVEVA_SOURCE_DIR "/tests/platform/input/hostile-script.input";

// Reads in binary so that odd bytes reach the script reader unchanged. A file that cannot be
// opened gives "", so callers check for an empty result before they rely on the text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The script file carries its own expectations: a bad line ends in "# expect: " and the message it
// must cause. The capture has to exist before the rig, because InputRig reads the script in its
// constructor and the errors are logged there.
TEST(HostileScript, every_bad_line_is_refused_with_its_number_and_the_good_ones_play) {
    const std::string script = ReadText(kHostileScript);
    ASSERT_FALSE(script.empty()) << kHostileScript;
    LogCapture cap;
    InputRig rig(script);
    std::istringstream lines(script);
    std::string line;
    int bad = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::size_t expect = line.find("# expect: ");
        if (expect == std::string::npos) continue;
        // "# expect: " is 10 characters long, so the message starts at expect + 10. "test" is the
        // name InputRig gives its script; a bad third line must log "test:3: " and then its
        // message.
        const std::string error = "test:" + std::to_string(number) + ": " + line.substr(expect + 10);
        EXPECT_TRUE(cap.ContainsError(error)) << error;
        ++bad;
    }
    // Guards against an empty pass: without the marked lines the loop would check nothing.
    EXPECT_GE(bad, 20);
    EXPECT_EQ(rig.source->lineCount(), 2u);  // the first and the last line
    rig.Frame(3);
    EXPECT_EQ(Input::mousePosition(), Vec2(13, 24));
    EXPECT_TRUE(Finite(Input::mousePosition()));
    EXPECT_EQ(Input::screenWidth(), 1280);
}

TEST(HostileScript, a_huge_word_is_refused_and_logged_cut_short) {
    LogCapture cap;
    // 5 << 20 is 5242880 characters, the count the message must show. The second line's 65
    // characters are just one over the limit of 64, and the third line is good, so one line
    // remains.
    const std::string huge(5 << 20, '7');
    InputRig rig("0 mouse move " + huge + " 1\n" + "0 key down " + std::string(65, 'A') + "\n0 key down W\n");
    EXPECT_TRUE(
        cap.ContainsError("test:1: the word '777777777777777777777777... (5242880 characters)' is too long "
                          "(at most 64 characters)"));
    EXPECT_TRUE(cap.ContainsError("test:2: the word 'AAAAAAAAAAAAAAAAAAAAAAAA... (65 characters)' is too long"));
    // Bounds every logged line, so that the log does not grow with the size of the word.
    for (const LogCapture::Line& l : cap.Lines()) EXPECT_LT(l.text.size(), 200u) << l.text.substr(0, 200);
    EXPECT_EQ(rig.source->lineCount(), 1u);
}

// Each case must give a source that exists but has no lines, with the reason logged. Opening a
// pipe for reading normally blocks until a writer comes, and /dev/zero has no end, so the kind of
// file has to be known before any reading starts.
TEST(HostileScript, files_that_are_not_regular_or_too_large_play_nothing) {
    const fs::path dir = fs::temp_directory_path() / ("rv-hostile-input-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path fifo = dir / "pipe.input";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = dir / "huge.input";
    // The one line is valid, so a line count of 0 later shows that the whole file was refused, not
    // just its padding.
    std::ofstream(huge) << "0 key down W\n";
    // One byte past the limit, the smallest size that must be refused.
    fs::resize_file(huge, ScriptedInputSource::kMaxScriptBytes + 1);  // sparse
    struct Case {
        fs::path file;
        const char* error;
    };
    const Case cases[] = {
        {"/dev/zero", "Input script /dev/zero is not a regular file; no scripted input plays"},
        {fifo, "pipe.input is not a regular file"},
        {dir, "is not a regular file"},
        {huge, "huge.input is larger than 4 MiB; no scripted input plays"},
        {dir / "nowhere.input", "nowhere.input cannot be read"},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        auto source = ScriptedInputSource::FromFile(c.file);
        EXPECT_TRUE(cap.ContainsError(c.error)) << c.file;
        EXPECT_EQ(source->lineCount(), 0u) << c.file;
    }
    fs::remove_all(dir);
}

TEST(HostileScript, the_script_fuzzers_seeds_and_regressions_leave_a_usable_state) {
    LogCapture quiet;
    std::vector<fs::path> files = {kHostileScript, RUVEVA_SOURCE_DIR "/tests/e2e/scripted-walk.input"};
    for (const auto& entry : fs::directory_iterator(RUVEVA_SOURCE_DIR "/fuzz/script-regressions"))
        if (entry.path().extension() != ".md") files.push_back(entry.path());
    for (const fs::path& file : files) {
        const std::string text = ReadText(file);
        // A missing file reads as "", which PlayScript would pass without testing anything.
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_EQ(fuzz::PlayScript(text), "") << file;
    }
}

// The first frame sets a known mouse position and stick value. The bad events come in the second,
// so unchanged values show that they were dropped and did not reset anything to zero.
TEST(HostileEvents, pushed_events_with_non_finite_values_are_dropped_and_sizes_clamp) {
    InputRig rig("0 mouse move 40 50\n0 pad LeftX 0.5\n");
    rig.Frame();
    const float nan = std::nanf("");
    const float inf = INFINITY;
    InputEvent move = InputEvent::MouseAt(Vec2(nan, 1.0f));
    InputEvent delta;
    delta.kind = InputEvent::Kind::MouseDelta;
    delta.delta = Vec2(0.0f, -inf);
    InputEvent stick;
    stick.kind = InputEvent::Kind::GamepadAxis;
    stick.value = nan;
    InputEvent finger = InputEvent::Finger(InputEvent::Kind::TouchBegin, 3, Vec2(inf, 0.0f));
    // Pushed events wait in the source until the next frame polls it, so nothing can be checked
    // before rig.Frame().
    for (const InputEvent& e : {move, delta, stick, finger}) rig.source->Push(e);
    rig.Frame();
    EXPECT_EQ(Input::mousePosition(), Vec2(40, 50));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FLOAT_EQ(rig.input->state().gamepadAxis(GamepadAxis::LeftX), 0.5f);

    InputEvent screen;
    screen.kind = InputEvent::Kind::ScreenSize;
    // Both values exceed INT_MAX (2147483647), and C++ leaves converting such a float to int
    // undefined, so the clamp must come before the conversion.
    screen.position = Vec2(1e20f, 3e9f);  // beyond an int: clamped, not undefined
    rig.source->Push(screen);
    rig.Frame();
    EXPECT_EQ(Input::screenWidth(), INT_MAX);
    EXPECT_EQ(Input::screenHeight(), INT_MAX);
}

}  // namespace
}  // namespace pf

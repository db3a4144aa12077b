/*
 * Drives SettingsStore through its whole cycle: load in the constructor, typed reads and writes in
 * memory, Save, and a second store on the same folder to see what reached the disk. Files are also
 * written by hand with WriteText to feed the loader damaged input. Because loading happens in the
 * constructor, a LogCapture must exist before the store when load messages are counted, and after
 * it when only later calls matter. Most tests use a TempFolder of their own, so no settings carry
 * over.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include <sys/stat.h>

#include "platform/log/Log.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"

namespace {

// Binary mode keeps CR LF and raw bytes as given. The stream is a temporary, closed at the end of
// the statement, so the text is on disk before a store opens it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SettingsStore, gives_defaults_until_set_and_keeps_values_across_a_save) {
    testutil::TempFolder tmp;
    {
        // The folder "cfg" does not exist yet. The store starts empty, and the save below has to
        // create the folder.
        pf::SettingsStore s(tmp / "cfg");
        EXPECT_EQ(s.GetInt("graphics"), 0);
        EXPECT_EQ(s.GetInt("graphics", 2), 2);
        EXPECT_EQ(s.GetFloat("volume", 0.5f), 0.5f);
        EXPECT_FALSE(s.HasKey("graphics"));

        s.SetInt("graphics", 3);
        s.SetInt("language", -7);
        // The smallest int has no positive counterpart, so a reader that parsed the digits first
        // and negated afterwards would overflow here.
        s.SetInt("big", std::numeric_limits<int>::min());
        s.SetFloat("volume", 0.1f);
        s.SetFloat("sensitivity", 1e-40f);  // a subnormal survives the text form
        s.SetFloat("brightness", -0.0f);
        EXPECT_EQ(s.GetFloat("graphics", 9.0f), 9.0f) << "an int key read as float gives the default";
        EXPECT_EQ(s.GetInt("volume", 4), 4);
        ASSERT_TRUE(s.Save());
    }
    pf::LogCapture cap;
    pf::SettingsStore s(tmp / "cfg");
    EXPECT_TRUE(cap.Lines().empty());
    EXPECT_EQ(s.GetInt("graphics"), 3);
    EXPECT_EQ(s.GetInt("language"), -7);
    EXPECT_EQ(s.GetInt("big"), std::numeric_limits<int>::min());
    // Comparing bits demands the exact float back, not a near one. The sign of brightness needs
    // signbit, because -0.0f == 0.0f is true and would hide a lost minus.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("volume")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(s.GetFloat("sensitivity"), 1e-40f);
    EXPECT_TRUE(std::signbit(s.GetFloat("brightness")));

    s.DeleteKey("graphics");
    EXPECT_FALSE(s.HasKey("graphics"));
    s.SetFloat("graphics", 2.5f);  // a key can change kind
    EXPECT_EQ(s.GetFloat("graphics"), 2.5f);
    EXPECT_EQ(s.GetInt("graphics", -1), -1);
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("language"));
}

// Files as an editor, another platform or a damaged disk may leave them. Each holds
// "graphics 3" and "volume 0.25" in some form; one bad line costs only itself.
TEST(SettingsStore, a_file_is_read_line_by_line_and_a_bad_line_costs_only_itself) {
    // The errors field is the exact number of log lines expected while loading, so one bad line
    // must not set off a chain of messages.
    struct Case {
        const char* what;
        std::string text;
        int errors;
        const char* missingKey = nullptr;  // a key the bad line held, which stays unset
    };
    const std::string good = "int graphics 3\nfloat volume 0.25\n";
    // A repeated key counts as an error, yet its later value wins: graphics reads 1, then 3. The
    // binary case passes a length of 4 because its text begins with a zero byte, which would
    // otherwise end the string at once.
    const std::vector<Case> cases = {
        {"the file as written", "# Ruveva settings\n" + good, 0},
        {"byte-order mark", "\xEF\xBB\xBF# Ruveva settings\n" + good, 0},
        {"CR LF line ends", "# Ruveva settings\r\nint graphics 3\r\nfloat volume 0.25\r\n", 0},
        {"tabs and extra blanks", "\tint\tgraphics  3 \nfloat \t volume\t0.25\t\n", 0},
        {"no last line end", "int graphics 3\nfloat volume 0.25", 0},
        {"no header, blank and comment lines", "\n\n# mine\n" + good + "\n", 0},
        {"a repeated key takes its last value", "int graphics 1\n" + good, 1},
        {"a word for a number", good + "int language two\n", 1, "language"},
        {"an int beyond 32 bits", good + "int language 99999999999\n", 1, "language"},
        {"a cut float", good + "float sensitivity 0.5x\n", 1, "sensitivity"},
        {"NaN", good + "float sensitivity nan\n", 1, "sensitivity"},
        {"infinity", good + "float sensitivity -inf\n", 1, "sensitivity"},
        {"beyond the float range", good + "float sensitivity 1e999\n", 1, "sensitivity"},
        {"an unknown kind", good + "bool language 1\n", 1, "language"},
        {"a bad key", good + "int lang/uage 1\n", 1},
        {"a missing value", good + "int language\n", 1, "language"},
        {"a word too many", good + "int language 1 2\n", 1, "language"},
        {"garbage in the middle", "int graphics 3\ngarbage\nfloat volume 0.25\n", 1},
        {"binary bytes", "int graphics 3\n" + std::string("\x00\x01\x02\xff", 4) + "\nfloat volume 0.25\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempFolder tmp;
        WriteText(tmp / "settings", c.text);
        pf::LogCapture cap;
        pf::SettingsStore s(tmp.path());
        EXPECT_EQ(static_cast<int>(cap.Lines().size()), c.errors);
        EXPECT_EQ(cap.ContainsError("line "), c.errors > 0) << "a bad line is named";
        EXPECT_EQ(s.GetInt("graphics"), 3);
        EXPECT_EQ(s.GetFloat("volume"), 0.25f);
        if (c.missingKey) {
            EXPECT_FALSE(s.HasKey(c.missingKey));
        }

        // Saving rewrites the file from the values held in memory, so damaged lines are gone and
        // the reload must log nothing. The capture is cleared first, or the errors of the first
        // load would still be in it.
        ASSERT_TRUE(s.Save());  // the next save writes a clean file
        cap.Clear();
        pf::SettingsStore reloaded(tmp.path());
        EXPECT_TRUE(cap.Lines().empty());
        EXPECT_EQ(reloaded.GetInt("graphics"), 3);
        EXPECT_EQ(reloaded.GetFloat("volume"), 0.25f);
    }
}

TEST(SettingsStore, a_file_of_many_bad_lines_names_the_first_few_and_counts_the_rest) {
    testutil::TempFolder tmp;
    std::string text = "int graphics 1\n";
    for (int i = 0; i < 5000; ++i) text += "nonsense " + std::to_string(i) + "\n";
    WriteText(tmp / "settings", text + "int language 2\n");
    pf::LogCapture cap;
    pf::SettingsStore s(tmp.path());
    EXPECT_EQ(cap.Lines().size(), 9u);
    EXPECT_TRUE(cap.ContainsError("4992 more damaged lines skipped"));
    EXPECT_EQ(s.GetInt("graphics"), 1);
    EXPECT_EQ(s.GetInt("language"), 2);
}

TEST(SettingsStore, floats_are_never_nan_or_infinite_and_a_declared_range_holds_every_value) {
    testutil::TempFolder tmp;
    WriteText(tmp / "settings", "float sensitivity 40\nint graphics -2\nfloat volume 0.5\n");
    pf::SettingsStore s(tmp.path());
    // Made after the load, so it holds only what the calls below report.
    pf::LogCapture cap;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()})
        s.SetFloat("volume", bad);
    EXPECT_EQ(cap.Count("cannot hold"), 3);
    EXPECT_EQ(s.GetFloat("volume"), 0.5f) << "a refused value leaves the old one";

    // Declared after loading, as the game does: the loaded values are brought inside at once.
    s.DeclareRange("sensitivity", 0.0, 1.3);
    s.DeclareRange("graphics", 0, 3);
    // The loaded 40 comes down to the upper bound and the loaded -2 comes up to 0. The float check
    // allows for rounding, since the bound is the double 1.3 and the value is held as a float.
    EXPECT_FLOAT_EQ(s.GetFloat("sensitivity"), 1.3f);
    EXPECT_EQ(s.GetInt("graphics"), 0);
    EXPECT_TRUE(cap.Contains("is outside"));
    struct Case {
        float set;
        float held;
    };
    // One value above the range, one below, one inside and one on the bound itself, which is
    // allowed and stays as it is.
    for (Case c : {Case{1e30f, 1.3f}, Case{-0.5f, 0.0f}, Case{0.75f, 0.75f}, Case{1.3f, 1.3f}}) {
        s.SetFloat("sensitivity", c.set);
        EXPECT_FLOAT_EQ(s.GetFloat("sensitivity"), c.held) << c.set;
    }
    s.SetInt("graphics", std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetInt("graphics"), 3);
    s.SetFloat("graphics", 2.5f);  // the range holds for either kind
    EXPECT_EQ(s.GetFloat("graphics"), 2.5f);
    // The range belongs to the key, so 0 to 3, declared with whole numbers, still limits graphics
    // after it has become a float: 7 is held as 3.
    s.SetFloat("graphics", 7.0f);
    EXPECT_EQ(s.GetFloat("graphics"), 3.0f);

    cap.Clear();
    // Bounds in the wrong order and a NaN bound need separate cases: every ordered comparison with
    // NaN is false, so a check for min > max alone would let NaN through.
    s.DeclareRange("volume", 2.0, 1.0);
    s.DeclareRange("volume", std::nan(""), 1.0);
    EXPECT_EQ(cap.Count("cannot have the range"), 2);
    EXPECT_EQ(s.GetFloat("volume"), 0.5f) << "a refused range changes nothing";
}

// Opening a named pipe for reading normally blocks until something opens it for writing. A store
// that opened "settings" without regard to its kind could hang in the constructor, and this test
// with it.
TEST(SettingsStore, a_settings_folder_or_file_of_the_wrong_kind_is_reported_and_never_waited_on) {
    struct Case {
        const char* what;
        std::function<void(const testutil::TempFolder&)> make;  // makes "cfg" and what is in it
        const char* error;
        // A rename can replace a pipe with a regular file, so that save succeeds. It can't put a
        // file over a folder, and nothing can be created inside "cfg" while that is itself a file.
        bool saves = false;  // whether a save can still replace it
    };
    const std::vector<Case> cases = {
        {"the folder is a file", [](const testutil::TempFolder& t) { WriteText(t / "cfg", "int graphics 1\n"); },
         "is not a folder"},
        {"the file is a folder",
         [](const testutil::TempFolder& t) { std::filesystem::create_directories(t / "cfg/settings"); },
         "is not a regular file"},
        {"the file is a named pipe",
         [](const testutil::TempFolder& t) {
             std::filesystem::create_directories(t / "cfg");
             ASSERT_EQ(::mkfifo((t / "cfg/settings").c_str(), 0600), 0);
         },
         "is not a regular file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::TempFolder tmp;
        c.make(tmp);
        pf::LogCapture cap;
        pf::SettingsStore s(tmp / "cfg");
        EXPECT_EQ(cap.Lines().size(), 1u);
        EXPECT_TRUE(cap.ContainsError(c.error));
        EXPECT_FALSE(s.HasKey("graphics"));
        // Values still work in memory after a failed load; only the save depends on what is in the
        // way.
        s.SetInt("graphics", 2);
        EXPECT_EQ(s.Save(), c.saves);
        EXPECT_EQ(cap.ContainsError("Could not save the settings"), !c.saves);
        if (c.saves) {
            EXPECT_EQ(pf::SettingsStore(tmp / "cfg").GetInt("graphics"), 2);
        }
    }
}

TEST(SettingsStore, refuses_bad_keys_and_keeps_the_old_file_when_a_save_fails) {
    testutil::TempFolder tmp;
    testutil::FaultyFileSystem fs;
    // The store keeps using this fs object, so arming failAt later affects its next save. Declared
    // before the store, fs also outlives it.
    pf::SettingsStore s(tmp.path(), fs);
    s.SetInt("graphics", 1);
    ASSERT_TRUE(s.Save());

    pf::LogCapture cap;
    // A settings line is split at blanks, so a key with a space could not be read back as one
    // word. An empty key would leave a word missing.
    s.SetInt("bad key", 3);
    s.SetFloat("", 1.0f);
    EXPECT_EQ(cap.Count("is not a valid key"), 2);
    EXPECT_FALSE(s.HasKey("bad key"));

    s.SetInt("graphics", 2);
    fs.failAt = testutil::FaultyFileSystem::Step::Flush;
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(cap.ContainsError("Could not save the settings"));
    // A fresh store on the real file system reads the disk, where 1 must remain although s itself
    // now holds 2.
    EXPECT_EQ(pf::SettingsStore(tmp.path()).GetInt("graphics"), 1);
}

TEST(SettingsStore, current_follows_set_current) {
    testutil::TempFolder tmp;
    pf::SettingsStore mine(tmp.path());
    // The previous store is put back at the end, since mine is destroyed with this test and must
    // not stay current.
    pf::SettingsStore* before = pf::SettingsStore::SetCurrent(&mine);
    EXPECT_EQ(&pf::SettingsStore::Current(), &mine);
    EXPECT_EQ(mine.filePath(), tmp / "settings");
    pf::SettingsStore::SetCurrent(before);
}

}  // namespace

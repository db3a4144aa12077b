/*
 * Saves, reads and deletes small files through DataFolder in a throwaway TempFolder, then checks
 * the results from outside with FileBytes and Names. Failure cases go through FaultyFileSystem,
 * which delegates to the real file system until a test arms one step. A first good save has to
 * come before arming, because the point is what survives when the second save fails. LogCapture is
 * created just ahead of the calls whose messages matter. The last test changes process-wide state
 * and puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/XdgFolders.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/TempFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Step = testutil::FaultyFileSystem::Step;

// Byte i is seed + 7 * i, kept to 8 bits: with seed 3 the bytes run 3, 10, 17, and at i = 40 the
// sum 283 wraps to 27. Two different seeds differ at every position, so old and new contents can't
// be mistaken for each other.
Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
    return b;
}

// Goes past DataFolder::Read, so what lies on disk is judged independently of the class under
// test.
Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, sorted: a finished or failed save leaves no temporary file behind.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataFolder, writes_reads_and_deletes_files_inside_a_new_folder) {
    testutil::TempFolder tmp;
    pf::DataFolder folder(tmp / "deep/ruveva/");
    EXPECT_EQ(folder.PathOf("/gamesave.dat"), tmp / "deep/ruveva/gamesave.dat");
    EXPECT_EQ(folder.PathOf("gamesave.dat"), folder.PathOf("/gamesave.dat"));
    EXPECT_FALSE(folder.Exists("/gamesave.dat"));

    Bytes data = Pattern(9000, 3);
    ASSERT_TRUE(folder.Write("/gamesave.dat", data));
    EXPECT_TRUE(folder.Exists("/gamesave.dat"));
    EXPECT_EQ(folder.Read("/gamesave.dat"), data);

    // Replacing 9000 bytes with 10 shows that a save replaces the file: a leftover tail of the
    // longer contents would make the comparison fail.
    Bytes shorter = Pattern(10, 9);
    ASSERT_TRUE(folder.Write("/gamesave.dat", shorter));
    EXPECT_EQ(folder.Read("/gamesave.dat"), shorter);
    EXPECT_EQ(Names(folder.root()), std::vector<std::string>{"gamesave.dat"});

    EXPECT_TRUE(folder.Delete("/gamesave.dat"));
    EXPECT_FALSE(folder.Exists("/gamesave.dat"));
    EXPECT_TRUE(folder.Delete("/gamesave.dat")) << "deleting a missing file is not an error";
}

TEST(DataFolder, refuses_names_that_leave_the_folder_and_oversized_reads) {
    testutil::TempFolder tmp;
    pf::DataFolder folder(tmp.path());
    // A single leading slash is allowed, as in "/gamesave.dat", so what counts is the rest: empty,
    // "..", or holding a further slash. The capture is made anew for each name, so an error logged
    // for an earlier name can't satisfy the check.
    for (const char* name : {"", "/", "..", "/..", "../x", "a/b", "/sub/file"}) {
        pf::LogCapture cap;
        EXPECT_FALSE(folder.Write(name, Pattern(4, 1))) << name;
        EXPECT_FALSE(folder.Read(name)) << name;
        EXPECT_FALSE(folder.Exists(name)) << name;
        EXPECT_TRUE(cap.ContainsError("not a file name inside the data folder")) << name;
    }
    ASSERT_TRUE(folder.Write("/big", Pattern(100, 1)));
    pf::LogCapture cap;
    // The file holds 100 bytes, so a limit of 99 is the largest that must refuse it.
    EXPECT_FALSE(folder.Read("/big", 99));
    EXPECT_TRUE(cap.ContainsError("too large"));
    EXPECT_FALSE(folder.Read("/missing"));
    EXPECT_TRUE(cap.ContainsError("Could not read"));
}

// A failure at any step of a save keeps the old file byte for byte, leaves no temporary file
// and logs one error.
TEST(DataFolder, a_failure_at_any_step_of_a_save_keeps_the_previous_file) {
    struct Case {
        Step step;
        int writeIndex;
    };
    const Bytes oldData = Pattern(5000, 1);
    const Bytes newData = Pattern(9000, 2);  // three writes of 4096, 4096 and 808 bytes
    for (Case c : {Case{Step::CreateFolders, 0}, Case{Step::Open, 0}, Case{Step::Write, 0},
                   Case{Step::Write, 1}, Case{Step::Write, 2}, Case{Step::Flush, 0},
                   Case{Step::Close, 0}, Case{Step::Rename, 0}}) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << " write "
                                        << c.writeIndex);
        testutil::TempFolder tmp;
        testutil::FaultyFileSystem fs;
        pf::DataFolder folder(tmp.path(), fs);
        ASSERT_TRUE(folder.Write("/gamesave.dat", oldData));

        // The fault is armed only after the old file is in place. That first save already used up
        // write calls, so the counter goes back to 0; otherwise failWriteIndex would count from
        // the wrong save.
        fs.failAt = c.step;
        fs.failWriteIndex = c.writeIndex;
        fs.writeCalls = 0;
        pf::LogCapture cap;
        EXPECT_FALSE(folder.Write("/gamesave.dat", newData));
        EXPECT_EQ(cap.Lines().size(), 1u);
        EXPECT_TRUE(cap.ContainsError("previous file is kept"));
        EXPECT_EQ(FileBytes(folder.PathOf("/gamesave.dat")), oldData);
        EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"gamesave.dat"});
        // FaultyFileSystem counts a call before failing it, so a failure at index 1 leaves
        // writeCalls at 2. A higher count would mean the save went on after the error.
        if (c.step == Step::Write) {
            EXPECT_EQ(fs.writeCalls, c.writeIndex + 1) << "the save stops at the failed write";
        }

        fs.failAt = Step::None;
        EXPECT_TRUE(folder.Write("/gamesave.dat", newData)) << "the next save works again";
        EXPECT_EQ(folder.Read("/gamesave.dat"), newData);
    }
}

TEST(DataFolder, short_writes_still_produce_the_whole_file) {
    testutil::TempFolder tmp;
    testutil::FaultyFileSystem fs;
    fs.maxWriteBytes = 1000;
    pf::DataFolder folder(tmp.path(), fs);
    // Eight calls take 1000 bytes and the ninth takes the last 984. Nine also shows that the save
    // refills its piece after a short write: finishing pieces of 4096, 4096 and 792 one by one
    // would take 5 + 5 + 1 = 11 calls.
    Bytes data = Pattern(8984, 5);
    ASSERT_TRUE(folder.Write("/gamesave.dat", data));
    EXPECT_EQ(FileBytes(folder.PathOf("/gamesave.dat")), data);
    EXPECT_EQ(fs.writeCalls, 9);  // every write was cut to 1000 bytes
}

TEST(DataFolder, current_follows_set_current_and_defaults_to_the_xdg_data_home) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The text is copied before setenv, which may invalidate what getenv returned. Afterwards the
    // old pointer is only tested for null, to tell a variable that was unset from one that was
    // empty.
    std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(pf::DataFolder::DefaultRoot(), "/tmp/xdg-data/ruveva");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(pf::XdgDataHome(), std::string(std::getenv("HOME")) + "/.local/share");
    if (saved) ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");

    testutil::TempFolder tmp;
    pf::DataFolder mine(tmp.path());
    // SetCurrent hands back the previous folder. It must be restored before this test ends, as
    // mine is a local and the current pointer would outlive it.
    pf::DataFolder* before = pf::DataFolder::SetCurrent(&mine);
    EXPECT_EQ(&pf::DataFolder::Current(), &mine);
    EXPECT_EQ(pf::DataFolder::SetCurrent(before), &mine);
    EXPECT_NE(&pf::DataFolder::Current(), &mine);
}

}  // namespace

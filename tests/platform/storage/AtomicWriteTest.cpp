/*
 * Lets several writers save the same file at the same moment and checks that it is one writer's
 * whole record whenever it is read. One test uses threads, the other processes. In both, the main
 * thread keeps reading while the writers work, then collects their failure counts and looks at
 * what is left in the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/AtomicWrite.h"
#include "platform/storage/TempFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kWriters = 4;
constexpr int kRounds = 60;

// One record per writer, each of its own length and content, so a file mixed from two writers
// or cut short matches none of them. Several pieces of kAtomicWriteChunk each, so the writes of
// different writers can interleave.
std::vector<Bytes> Records() {
    std::vector<Bytes> records;
    for (int w = 0; w < kWriters; ++w) {
        Bytes b(3 * pf::kAtomicWriteChunk + 997 * static_cast<std::size_t>(w));
        // The i / 4096 term makes blocks differ: i * 7 alone repeats every 256 bytes, so a block
        // written at the wrong place could go unnoticed. For w = 1, byte 0 is 61 and byte 4096 is
        // 62.
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(w * 61 + i * 7 + i / 4096);
        records.push_back(std::move(b));
    }
    return records;
}

std::optional<Bytes> ReadIfThere(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Before the first save is done there is no file, and WatchFile does not count that as a bad
    // read. An existing but empty file does count.
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool IsOneRecord(const Bytes& file, const std::vector<Bytes>& records) {
    return std::find(records.begin(), records.end(), file) != records.end();
}

// Writes the writer's record kRounds times; the number of failed writes.
int WriteRounds(const std::string& path, const Bytes& record) {
    int failed = 0;
    for (int round = 0; round < kRounds; ++round)
        failed += !pf::WriteFileAtomically(pf::FileSystem::Native(), path, record);
    return failed;
}

// Reads the file until `stop` says so; counts the reads that were not one whole record.
int WatchFile(const std::string& path, const std::vector<Bytes>& records, const std::function<bool()>& stop) {
    int bad = 0;
    while (!stop())
        if (auto file = ReadIfThere(path)) bad += !IsOneRecord(*file, records);
    return bad;
}

void ExpectOneWholeRecordAndNoLeftovers(const testutil::TempFolder& tmp, const std::vector<Bytes>& records) {
    auto file = ReadIfThere(tmp / "gamesave.dat");
    // This leaves only the helper, not the calling test, and guards the dereference below.
    ASSERT_TRUE(file);
    EXPECT_TRUE(IsOneRecord(*file, records)) << "the file is " << file->size() << " bytes of no single writer";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path())) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"gamesave.dat"}) << "no temporary file is left";
}

TEST(AtomicWrite, threads_saving_one_file_at_once_each_succeed_and_leave_one_whole_record) {
    testutil::TempFolder tmp;
    const std::string path = tmp / "gamesave.dat";
    const std::vector<Bytes> records = Records();
    std::atomic<int> failed{0};
    std::atomic<int> running{kWriters};
    std::vector<std::thread> writers;
    // Each thread takes its own copy of w, as the loop variable changes while the threads run.
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            failed += WriteRounds(path, records[static_cast<std::size_t>(w)]);
            --running;
        });
    const int badReads = WatchFile(path, records, [&] { return running.load() == 0; });
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(failed.load(), 0) << "every save must succeed";
    EXPECT_EQ(badReads, 0) << "a reader saw a mixed or partial file";
    ExpectOneWholeRecordAndNoLeftovers(tmp, records);
}

TEST(AtomicWrite, processes_saving_one_file_at_once_each_succeed_and_leave_one_whole_record) {
    testutil::TempFolder tmp;
    const std::string path = tmp / "gamesave.dat";
    const std::vector<Bytes> records = Records();
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // _exit skips destructors, so a child does not delete the folder the others still use. An
        // exit status keeps only 8 bits: 256 failures would read as 0, hence the cap.
        if (pid == 0) ::_exit(std::min(WriteRounds(path, records[static_cast<std::size_t>(w)]), 100));
        children.push_back(pid);
    }
    int failed = 0;
    std::size_t finished = 0;
    const int badReads = WatchFile(path, records, [&] {
        int status = 0;
        for (pid_t& pid : children) {
            // WNOHANG returns at once for a child still running, so the reading goes on between
            // polls.
            if (pid <= 0 || ::waitpid(pid, &status, WNOHANG) != pid) continue;
            // A child killed by a signal has no exit status and counts as if all its rounds had
            // failed.
            failed += WIFEXITED(status) ? WEXITSTATUS(status) : kRounds;
            // Zero marks the child as collected, and later polls pass over it.
            pid = 0;
            ++finished;
        }
        return finished == children.size();
    });
    EXPECT_EQ(failed, 0) << "every save must succeed";
    EXPECT_EQ(badReads, 0) << "a reader saw a mixed or partial file";
    ExpectOneWholeRecordAndNoLeftovers(tmp, records);
}

}  // namespace

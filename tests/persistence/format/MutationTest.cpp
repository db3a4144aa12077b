/*
 * Feeds damaged copies of the fixtures, and then stored regression inputs, to the save readers and
 * judges both through saveprops::CheckAll. An input passes if it is refused with a reason, or if
 * it is accepted and survives being written and read again. One random generator picks the seed
 * file, the number of changes and the changes themselves, so adding or removing a single draw
 * alters every input after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "Fixtures.h"
#include "SaveReaderProperties.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every fixture (golden, variant, invalid; files and dumps) as seeds.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    const std::string dir = testutil::NrbfFixtureDir();
    for (const std::string sub : {"", "/variants", "/invalid"})
        for (const auto& e : std::filesystem::directory_iterator(dir + sub))
            if (e.path().extension() == ".dat" || e.path().extension() == ".txt")
                seeds.push_back(testutil::ReadBytes(e.path().string()));
    if (seeds.empty()) throw std::runtime_error("no fixture files in " + dir);
    return seeds;
}

// One random change of the kinds that break parsers: bit flips, bytes and 32-bit values that
// matter to the format (record types, lengths, ids), cuts, insertions and copied ranges.
void Mutate(Bytes& b, std::mt19937& rng) {
    static const std::uint8_t kBytes[] = {0x00, 0x01, 0x05, 0x06, 0x07, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
                                          0x0E, 0x0F, 0x11, 0x20, 0x7F, 0x80, 0xFF, ',', '"', '\\', '\n'};
    static const std::uint32_t kInts[] = {0, 1, 2, 3, 7, 8, 23, 0x7F, 0x80, 0xFF, 0x100, 0x7FFFFFFF,
                                          0x80000000, 0xFFFFFFFF, 299, 499, 32, 33};
    // An n of 0 counts as 1, which avoids a modulo by zero and gives position 0 for an empty
    // buffer.
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % (n ? n : 1)); };
    std::size_t at = pick(b.size());
    switch (rng() % 8) {
        case 0: if (!b.empty()) b[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
        case 1: if (!b.empty()) b[at] = kBytes[pick(std::size(kBytes))]; break;
        case 2: if (!b.empty()) b[at] = static_cast<std::uint8_t>(rng()); break;
        case 3:
            if (b.size() >= 4) {
                std::uint32_t v = kInts[pick(std::size(kInts))];
                // Only starts that leave room for four bytes are drawn, so b[at + 3] stays inside.
                // The value is stored low byte first: 0x100 becomes 00 01 00 00.
                at = pick(b.size() - 3);
                for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
            }
            break;
        case 4: b.resize(pick(b.size() + 1)); break;
        case 5: b.insert(b.begin() + at, 1 + pick(8), kBytes[pick(std::size(kBytes))]); break;
        // Removes 1 to 16 bytes, clipped at the end. An empty buffer gives an empty range.
        case 6: b.erase(b.begin() + at, b.begin() + std::min(b.size(), at + 1 + pick(16))); break;
        case 7:
            if (!b.empty()) {
                std::size_t from = pick(b.size()), len = 1 + pick(std::min<std::size_t>(64, b.size() - from));
                // The range is copied out first because a vector must not insert from iterators
                // into itself.
                Bytes piece(b.begin() + from, b.begin() + from + len);
                b.insert(b.begin() + pick(b.size() + 1), piece.begin(), piece.end());
            }
            break;
    }
}

// Bounded (a few seconds): a fixed seed, so a failure repeats; the libFuzzer target in fuzz/
// explores much further.
TEST(Mutation, mutated_save_files_and_dumps_never_break_the_readers) {
    const std::vector<Bytes> seeds = Seeds();
    ASSERT_GT(seeds.size(), 30u);
    std::mt19937 rng(20240607);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        Bytes b = seeds[rng() % seeds.size()];
        // One to three changes are stacked, so a later one can hit data that an earlier one moved.
        for (int m = 1 + static_cast<int>(rng() % 3); m > 0; --m) Mutate(b, rng);
        std::string why;
        ASSERT_TRUE(saveprops::CheckAll(b, why)) << "mutation " << i << ": " << why;
        std::string unusedText, unusedError;
        accepted += rv::SaveFileText::Dump(b, unusedText, unusedError);
    }
    // Without this check the test would also pass if every input were refused, and the
    // write-and-read-again half of CheckAll would go unused.
    EXPECT_GT(accepted, 0) << "some harmless mutations (a changed value) must still read";
}

// Each file in the directory is replayed whatever its extension, so a new regression needs only
// its input file.
TEST(Mutation, regression_inputs_stay_handled) {
    const std::string dir = std::string(RUVEVA_SOURCE_DIR) + "/fuzz/regressions";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(e.path().string());
        std::string why;
        EXPECT_TRUE(saveprops::CheckAll(testutil::ReadBytes(e.path().string()), why)) << why;
    }
}

}  // namespace

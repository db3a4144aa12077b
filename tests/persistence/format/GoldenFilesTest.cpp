#include <gtest/gtest.h>

#include "persistence/format/GameData.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "persistence/format/RecordText.h"
#include "Fixtures.h"

namespace {

using testutil::NrbfFixtureDir;

template <class R>
void ExpectReadsToItsDump(const std::string& dat) {
    R record;
    std::string error;
    ASSERT_TRUE(rv::DecodeRecord(testutil::ReadBytes(dat), record, error)) << error;
    EXPECT_EQ(rv::FormatRecordText(record), testutil::ReadText(testutil::WithExtension(dat, ".txt")));
}

TEST(GoldenFiles, every_golden_and_variant_file_reads_to_exactly_its_dump) {
    std::vector<std::string> files = testutil::DatFiles(NrbfFixtureDir());
    std::vector<std::string> variants = testutil::DatFiles(NrbfFixtureDir() + "/variants");
    files.insert(files.end(), variants.begin(), variants.end());
    ASSERT_EQ(files.size(), 8u + 7u);
    for (const std::string& dat : files) {
        SCOPED_TRACE(dat);
        if (testutil::IsLightRecord(dat)) ExpectReadsToItsDump<rv::GameDataLight>(dat);
        else ExpectReadsToItsDump<rv::GameData>(dat);
    }
}

template <class R>
std::vector<std::uint8_t> Rewrite(const std::vector<std::uint8_t>& bytes) {
    R record;
    std::string error;
    EXPECT_TRUE(rv::DecodeRecord(bytes, record, error)) << error;
    return rv::EncodeRecord(record);
}

// Read keeps which slots share one string, so writing back gives Mono's bytes, ids and all.
TEST(GoldenFiles, writing_what_was_read_reproduces_every_golden_file_byte_for_byte) {
    for (const std::string& dat : testutil::DatFiles(NrbfFixtureDir())) {
        SCOPED_TRACE(dat);
        std::vector<std::uint8_t> golden = testutil::ReadBytes(dat);
        std::vector<std::uint8_t> ours = testutil::IsLightRecord(dat) ? Rewrite<rv::GameDataLight>(golden)
                                                                      : Rewrite<rv::GameData>(golden);
        EXPECT_EQ(ours, golden);
    }
}

// Renumbered ids, other null records, unshared strings and another library all come back in
// the standard layout of the source file.
TEST(GoldenFiles, variants_are_written_back_in_the_standard_layout) {
    struct Case {
        const char* variant;
        const char* source;
    };
    for (Case c : {Case{"gamedata-typical-renumbered", "gamedata-typical"},
                   Case{"gamedata-typical-singlenulls", "gamedata-typical"},
                   Case{"gamedata-typical-nullmultiple", "gamedata-typical"},
                   Case{"gamedata-typical-libname", "gamedata-typical"},
                   Case{"gamedatalight-typical-renumbered", "gamedatalight-typical"},
                   Case{"gamedatalight-typical-libname", "gamedatalight-typical"}}) {
        SCOPED_TRACE(c.variant);
        auto variant = testutil::ReadBytes(NrbfFixtureDir() + "/variants/" + c.variant + ".dat");
        auto source = testutil::ReadBytes(NrbfFixtureDir() + "/" + c.source + ".dat");
        auto ours = std::string(c.source).find("light") != std::string::npos
                        ? Rewrite<rv::GameDataLight>(variant)
                        : Rewrite<rv::GameData>(variant);
        EXPECT_EQ(ours, source);
    }
}

template <class R>
std::vector<std::uint8_t> FromDump(const std::string& txt) {
    R record;
    std::string error;
    EXPECT_TRUE(rv::ParseRecordText(testutil::ReadText(txt), record, error)) << error;
    return rv::EncodeRecord(record);
}

// A dump cannot say whether equal strings in different arrays were one object, so the text
// parser shares equal strings within an array only. That reproduces every golden file but one:
// in gamedata-nonascii a storage slot shares the inventory's "Llave de la bóveda" object, which
// the dump cannot express, so ours writes that string again (20 bytes more; same record).
TEST(GoldenFiles, writing_the_record_of_each_dump_gives_the_golden_file) {
    for (const std::string& dat : testutil::DatFiles(NrbfFixtureDir())) {
        SCOPED_TRACE(dat);
        std::string txt = testutil::WithExtension(dat, ".txt");
        std::vector<std::uint8_t> golden = testutil::ReadBytes(dat);
        std::vector<std::uint8_t> ours = testutil::IsLightRecord(dat) ? FromDump<rv::GameDataLight>(txt)
                                                                      : FromDump<rv::GameData>(txt);
        if (dat.find("gamedata-nonascii") == std::string::npos) {
            EXPECT_EQ(ours, golden);
            continue;
        }
        // 06 id "Llave de la bóveda" instead of 09 id: 1 + 4 + 1 + 19 bytes against 5.
        EXPECT_EQ(ours.size(), golden.size() + 20);
        rv::GameData back;
        std::string error;
        ASSERT_TRUE(rv::DecodeRecord(ours, back, error)) << error;
        EXPECT_EQ(rv::FormatRecordText(back), testutil::ReadText(txt));
        EXPECT_TRUE(std::equal(golden.begin(), golden.begin() + 0x1d00, ours.begin()));
    }
}

}  // namespace

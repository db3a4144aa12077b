/*
 * Checks which binary save files the reader refuses, with which reason, and which unusual but
 * valid ones it accepts. Damaged input comes from stored fixtures, from cutting or extending good
 * files, and from patching single bytes at known offsets. The refusal helpers turn a decode into
 * its error text, with an empty string meaning the file was accepted, and check that a refused
 * decode leaves the record alone. The offsets belong to the exact layout of the fixtures and of
 * EncodeRecord, so a change of layout means working them out again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "persistence/format/GameData.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "persistence/format/RecordText.h"
#include "Fixtures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testutil::NrbfFixtureDir;

// Returns the reader's reason, or an empty string if the bytes were accepted. A search for a
// reason in the empty string finds nothing, so callers fail on wrongly accepted files without a
// separate check. R needs a currentMonster member, which serves as the marker.
template <class R>
std::string RefusalOf(const Bytes& bytes) {
    R record;
    record.currentMonster = 42;
    std::string error;
    if (rv::DecodeRecord(bytes, record, error)) return "";
    EXPECT_EQ(record.currentMonster, 42) << "a refused file leaves the record untouched";
    EXPECT_FALSE(error.empty());
    return error;
}

// Does the same for GameData with currentLevel as the marker. It does not itself check that the
// reason is non-empty, so that falls to the caller.
std::string GameDataRefusal(const Bytes& bytes) {
    rv::GameData record;
    record.currentLevel = 42;
    std::string error;
    if (rv::DecodeRecord(bytes, record, error)) return "";
    EXPECT_EQ(record.currentLevel, 42);
    return error;
}

TEST(RefusedFiles, every_invalid_fixture_is_refused_with_its_reason) {
    struct Case {
        const char* file;
        const char* reason;
    };
    for (Case c : {Case{"gamedata-dangling-array-ref", "array 3 belongs to no member"},
                   Case{"gamedata-dangling-string-ref", "refers to object 77, which is not in the file"},
                   Case{"gamedata-no-messageend", "ends too early"},
                   Case{"gamedata-null-overrun", "null run passes the end of the array of 'itemsInStorageBox'"},
                   Case{"gamedata-truncated", "ends too early"},
                   Case{"gamedatalight-bad-version", "unsupported format version 2.0"},
                   Case{"gamedatalight-root-id-mismatch", "is not the root id 5"},
                   Case{"gamedatalight-short-values", "ends too early"}}) {
        SCOPED_TRACE(c.file);
        Bytes bytes = testutil::ReadBytes(NrbfFixtureDir() + "/invalid/" + c.file + ".dat");
        // Empty input is refused as well, so a fixture that read as nothing could otherwise pass
        // for a truncated one.
        ASSERT_FALSE(bytes.empty());
        // The file name decides the record type: a name containing "light" is read as
        // GameDataLight.
        std::string error = std::string(c.file).find("light") != std::string::npos
                                ? RefusalOf<rv::GameDataLight>(bytes)
                                : GameDataRefusal(bytes);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(RefusedFiles, every_truncation_and_any_trailing_byte_is_refused) {
    for (const char* name : {"gamedata-typical", "gamedatalight-typical"}) {
        Bytes full = testutil::ReadBytes(NrbfFixtureDir() + "/" + name + ".dat");
        bool light = std::string(name).find("light") != std::string::npos;
        auto refusal = [&](const Bytes& b) { return light ? RefusalOf<rv::GameDataLight>(b) : GameDataRefusal(b); };
        // Runs over every proper prefix, from no bytes to all but the last one, so no record
        // boundary may count as a valid end.
        for (std::size_t n = 0; n < full.size(); ++n) {
            std::string error = refusal(Bytes(full.begin(), full.begin() + n));
            ASSERT_FALSE(error.empty()) << name << " cut to " << n << " bytes was accepted";
        }
        // A single zero byte after a complete record is enough for a refusal; the reader must use
        // up its input exactly.
        Bytes longer = full;
        longer.push_back(0);
        EXPECT_NE(refusal(longer).find("1 bytes follow the end of the record"), std::string::npos);
    }
}

// Works on its own copy, so the base file can serve many cases. It overwrites in place and the
// size stays the same; at plus the number of new bytes must lie within b, since std::copy does not
// grow the vector.
Bytes Patched(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> with) {
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

// Moves everything from at onwards to the right, so offsets beyond it no longer match those of the
// base file.
Bytes Inserted(Bytes b, std::size_t at, std::initializer_list<std::uint8_t> with) {
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
    return b;
}

// gamedata-typical without its interactiveState array (id 5 at 0x1041, 10 + 4 * 499 bytes).
Bytes WithoutArray5(Bytes b) {
    // Removes 10 + 1996 = 2006 bytes, 0x1041 up to 0x1817. The ten are record type, id, length and
    // element type (1 + 4 + 4 + 1). Cases that point member interactiveState elsewhere need this:
    // an array left without a member is an error of its own, as the case "member refers to the
    // root" shows for array 3.
    b.erase(b.begin() + 0x1041, b.begin() + 0x1041 + 10 + 4 * 499);
    return b;
}

// Damage a reader must catch although some of it passes Mono's own lenient reader.
TEST(RefusedFiles, wrong_shapes_types_ids_and_references_are_refused) {
    const Bytes typical = testutil::ReadBytes(NrbfFixtureDir() + "/gamedata-typical.dat");
    const Bytes light = testutil::ReadBytes(NrbfFixtureDir() + "/gamedatalight-typical.dat");
    // gamedata-typical: class record at 0x56, member values at 0x30d, itemsPickedUp array at 0x3b5,
    // inventory strings at 0x1ccd (slot 0 string id 23 at 0x1cd6, slot 3 reference at 0x1cf6).
    struct Case {
        const char* what;
        // The complete damaged file. Patches keep the size, so several can be nested using offsets
        // of the undamaged file; where bytes are inserted or erased, the patch is applied first.
        Bytes bytes;
        // Selects the reader, not the origin of the bytes: two cases deliberately give one kind of
        // file to the reader of the other.
        bool lightRecord;
        // A part of the expected message. It ties the case to one particular check, so a refusal
        // for some other cause does not count.
        const char* reason;
    };
    // In an int array record the id is at +1, the length at +5 and the element type at +9; in a
    // string record the id is at +1, the length at +5 and the text at +6. Numbers are stored low
    // byte first. A string length has seven bits per byte: ff ff ff ff 07 is 0x7FFFFFFF, while a
    // fifth byte of 8f announces a sixth. C0 80 is an overlong zero, which UTF-8 forbids. In the
    // int32 null run the old count byte becomes the top byte, so the count is at least 9 with four
    // slots left.
    const Case cases[] = {
        {"first record not a header", Patched(typical, 0, {0x07}), false, "not a save file"},
        {"score file read as story save", light, false, "of class 'SaveStateLight+GameDataLight'"},
        {"story save read as score file", typical, true, "of class 'SaveState+GameData'"},
        {"members renamed", Patched(light, 0x8a + 16, {'2'}), true, "member 2 is 'topScore_pages02'"},
        {"Int32 declared Single", Patched(light, 0x186, {0x0b}), true, "not declared as an Int32"},
        {"Single declared Int32", Patched(typical, 0x2e6, {0x08}), false, "'currentSanity' is not declared as a Single"},
        {"array declared primitive", Patched(typical, 0x2c1 + 9, {0x00}), false, "'itemsPickedUp' is not declared"},
        {"header id", Patched(typical, 5, {0, 0, 0, 0}), false, "unexpected header id 0"},
        {"library id elsewhere", Patched(typical, 0x309, {3}), false, "names library 3"},
        {"array length oversized", Patched(typical, 0x3b5 + 5, {0xff, 0xff, 0xff, 0x7f}), false,
         "'itemsPickedUp' has 2147483647 elements, expected 299"},
        {"array length negative", Patched(typical, 0x3b5 + 5, {0xff, 0xff, 0xff, 0xff}), false, "has -1 elements"},
        {"array of the wrong primitive", Patched(typical, 0x3b5 + 9, {0x0b}), false, "does not hold Int32"},
        {"string length oversized", Patched(typical, 0x1cd6 + 5, {0xff, 0xff, 0xff, 0xff, 0x07}), false, "ends too early"},
        {"string length of six bytes", Patched(typical, 0x1cd6 + 5, {0xff, 0xff, 0xff, 0xff, 0x8f}), false,
         "length of a string is invalid"},
        {"string not UTF-8", Patched(typical, 0x1cd6 + 6, {0xc0, 0x80}), false, "not valid UTF-8"},
        {"string slot refers to its own array", Patched(typical, 0x1cf6 + 1, {7}), false,
         "refers to object 7, which is not a string"},
        {"string slot refers to the root", Patched(typical, 0x1cf6 + 1, {1}), false,
         "refers to object 1, which is not a string"},
        {"member refers to the root", Patched(typical, 0x331 + 1, {1}), false, "array 3 belongs to no member"},
        {"member holds no array", Patched(typical, 0x331, {0x0a}), false, "'itemsPickedUp' has no array"},
        {"string id used twice", Patched(typical, 0x1cd6 + 1, {3}), false, "object id 3 is used twice"},
        {"non-positive string id", Patched(typical, 0x1cd6 + 1, {0}), false, "invalid id 0"},
        {"empty null run", Patched(typical, 0x1cfb + 1, {0}), false, "empty null run"},
        {"array record kind not allowed", Patched(typical, 0x3b5, {0x07}), false, "unexpected record type 7"},
        {"string record at top level", Patched(typical, 0x3b5, {0x06}), false, "unexpected record type 6"},
        {"unknown record in a string array", Patched(typical, 0x1ce8, {0x02}), false,
         "unexpected record type 2 in the array of 'itemsInInventory'"},
        {"null run of int32 past the end", Inserted(Patched(typical, 0x1cfb, {0x0e}), 0x1cfc, {9, 0, 0}), false,
         "null run passes the end"},
        {"member refers to a missing array", WithoutArray5(Patched(typical, 0x33b + 1, {99})), false,
         "'interactiveState' refers to object 99, which is not in the file"},
        {"member refers to a string", WithoutArray5(Patched(typical, 0x33b + 1, {23})), false,
         "'interactiveState' refers to object 23, which is not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = c.lightRecord ? RefusalOf<rv::GameDataLight>(c.bytes) : GameDataRefusal(c.bytes);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Valid re-encodings that Mono's writer does not produce but [MS-NRBF] allows.
TEST(RefusedFiles, strings_referenced_ahead_and_shared_arrays_are_accepted) {
    rv::GameData data;
    data.itemsInInventory[0] = "Fuse";
    // Copying the slot makes both arrays share one string object, so the writer emits the text
    // once and then a reference.
    data.itemsInStorageBox[0] = data.itemsInInventory[0];
    Bytes bytes = rv::EncodeRecord(data);
    // Ours: inventory "06 23 Fuse", storage "09 23". Instead the inventory refers ahead to
    // string 24, which the storage box defines.
    const std::size_t at = 0x1ccd;  // the inventory array
    // Array 7 has 8 slots: string 23 "Fuse", then a null run of 7. Array 8 has 32 slots: a
    // reference to 23, then a null run of 31.
    const Bytes oursHere = {0x11, 7, 0, 0, 0, 8, 0, 0, 0, 0x06, 23, 0, 0, 0, 4, 'F', 'u', 's', 'e', 0x0d, 7,
                            0x11, 8, 0, 0, 0, 32, 0, 0, 0, 0x09, 23, 0, 0, 0, 0x0d, 31};
    // Confirms offset and layout before the splice; with a wrong offset the test would build a
    // broken file.
    ASSERT_TRUE(std::equal(oursHere.begin(), oursHere.end(), bytes.begin() + at));
    // Both versions are 37 bytes long: the ten-byte string record and the five-byte reference have
    // merely changed places.
    const Bytes forward = {0x11, 7, 0, 0, 0, 8, 0, 0, 0, 0x09, 24, 0, 0, 0, 0x0d, 7,
                           0x11, 8, 0, 0, 0, 32, 0, 0, 0, 0x06, 24, 0, 0, 0, 4, 'F', 'u', 's', 'e', 0x0d, 31};
    Bytes ahead(bytes.begin(), bytes.begin() + at);
    ahead.insert(ahead.end(), forward.begin(), forward.end());
    ahead.insert(ahead.end(), bytes.begin() + at + static_cast<std::ptrdiff_t>(oursHere.size()), bytes.end());
    rv::GameData back;
    std::string error;
    ASSERT_TRUE(rv::DecodeRecord(ahead, back, error)) << error;
    EXPECT_EQ(back.itemsInInventory[0], "Fuse");
    // The reference read first must end up as the same object as the string defined later, not as
    // an equal copy.
    EXPECT_TRUE(back.itemsInInventory[0].SameObject(back.itemsInStorageBox[0]));

    // Two members referring to one array (an int array shared by interactiveUID and
    // interactiveState in the writing program) read as two equal arrays.
    rv::GameData shared;
    shared.interactiveUID[0] = 3001;
    shared.interactiveState[0] = 3001;
    Bytes sharedBytes = rv::EncodeRecord(shared);
    // interactiveState's reference (0x33b) -> id 4; drop array 5 (0x1041, 10 + 4 * 499 bytes).
    sharedBytes = Patched(sharedBytes, 0x33b + 1, {4});
    // Array 5 has to go because no member refers to it any more, and such an array is refused.
    sharedBytes.erase(sharedBytes.begin() + 0x1041, sharedBytes.begin() + 0x1041 + 10 + 4 * 499);
    ASSERT_TRUE(rv::DecodeRecord(sharedBytes, back, error)) << error;
    EXPECT_EQ(back.interactiveState[0], 3001);
    EXPECT_EQ(back.interactiveUID, back.interactiveState);
}

}  // namespace

namespace {

// A storage box of fewer slots (an older record) reads as those slots, the rest empty; an int
// array of another length, or a longer string array, is still refused.
TEST(ShortArrays, a_short_string_array_reads_with_the_missing_slots_empty) {
    rv::GameData data;
    data.itemsInStorageBox[0] = "Valve";
    const Bytes bytes = rv::EncodeRecord(data);
    const Bytes storageHeader = {0x11, 8, 0, 0, 0, 32, 0, 0, 0};
    // Looks for the storage array by its header (type, id 8, 32 slots), since its position depends
    // on the strings written before it.
    auto at = std::search(bytes.begin(), bytes.end(), storageHeader.begin(), storageHeader.end());
    ASSERT_NE(at, bytes.end());
    const std::size_t offset = static_cast<std::size_t>(at - bytes.begin());
    // "06 id len 'Valve'" then the null run of the other 31 slots, "0d 1f".
    const std::size_t run = offset + storageHeader.size() + 1 + 4 + 1 + 5;
    // Makes sure the patches below hit the null run and its count.
    ASSERT_EQ(bytes[run], 0x0d);
    ASSERT_EQ(bytes[run + 1], 31);

    rv::GameData back;
    // Slot 20 lies beyond the 16 slots the patched file holds, so this shows that decoding clears
    // old content there too.
    back.itemsInStorageBox[20] = "left over";
    std::string error;
    // Length 16 and null run 15 agree with each other: one string plus 15 empty slots.
    ASSERT_TRUE(rv::DecodeRecord(Patched(Patched(bytes, offset + 5, {16}), run + 1, {15}), back, error)) << error;
    EXPECT_EQ(back.itemsInStorageBox[0], "Valve");
    for (std::size_t s = 1; s < back.itemsInStorageBox.size(); ++s) EXPECT_TRUE(back.itemsInStorageBox[s].isEmpty()) << s;

    // One string and 32 nulls fill 33 slots exactly, so the length is the only thing wrong.
    EXPECT_NE(GameDataRefusal(Patched(Patched(bytes, offset + 5, {33}), run + 1, {32})).find("has 33 elements"),
              std::string::npos);
    // 2a 01 is 0x012A = 298, one less than required; the two upper length bytes are already zero.
    EXPECT_NE(GameDataRefusal(Patched(bytes, 0x3b5 + 5, {0x2a, 0x01})).find("has 298 elements, expected 299"),
              std::string::npos);
    // One string and 16 nulls make 17 slots in an array of 16, so a short array is still held to
    // its own length.
    EXPECT_NE(GameDataRefusal(Patched(Patched(bytes, offset + 5, {16}), run + 1, {16})).find("null run passes the end"),
              std::string::npos);
}

}  // namespace

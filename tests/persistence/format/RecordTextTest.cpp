/*
 * Checks the text form of a record in both directions: what the formatter prints, and what the
 * parser accepts or refuses. Most tests format a record, parse the text back and compare, so a
 * change to one side has to be matched on the other. Floats are compared by their bits, strings by
 * content and by whether two slots share one object. The last test damages a good dump one spot at
 * a time and expects a precise message and an untouched record.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "persistence/format/GameData.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/RecordText.h"
#include "Fixtures.h"

namespace {

// The decimal uses the fewest significant digits, not the fewest characters, so 100 prints as
// 1e+02 while 16777216 needs all eight digits. The bits settle what a decimal cannot: 0x42590000
// is 1.6953125 * 32 = 54.25, and a NaN keeps its payload only there.
TEST(RecordText, floats_are_the_shortest_decimal_that_reads_back_plus_their_bits) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c : {Case{0.1f, "0.1 (0x3DCCCCCD)"}, Case{1.0f, "1 (0x3F800000)"},
                   Case{100.0f, "1e+02 (0x42C80000)"}, Case{54.25f, "54.25 (0x42590000)"},
                   Case{16777216.0f, "16777216 (0x4B800000)"}, Case{123456.7f, "123456.7 (0x47F1205A)"},
                   Case{0.0001f, "0.0001 (0x38D1B717)"}, Case{0.00001f, "1e-05 (0x3727C5AC)"},
                   Case{-0.75f, "-0.75 (0xBF400000)"}, Case{-0.0f, "-0 (0x80000000)"},
                   Case{std::bit_cast<float>(0x7FC12345u), "NaN (0x7FC12345)"},
                   Case{-INFINITY, "-Infinity (0xFF800000)"}}) {
        EXPECT_EQ(rv::RecordText::FormatFloat(c.value), c.text);
    }
}

// A one-member record keeps this sweep fast.
struct OneFloat {
    static constexpr std::string_view kClassName = "OneFloat";
    static constexpr std::size_t kMemberCount = 1;
    float value = 0;
    // Self deduces to a const or a plain OneFloat, so the same function can serve code that reads
    // the member and code that fills it.
    template <class Self, class V>
    static void VisitMembers(Self& d, V&& v) {
        v("value", d.value);
    }
};

TEST(RecordText, every_float_survives_the_text_form_with_its_bits) {
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // Drawing raw bits rather than values also reaches NaNs, denormals and both signs.
        std::uint32_t bits = rng();
        OneFloat d{std::bit_cast<float>(bits)};
        std::string text = rv::FormatRecordText(d);
        OneFloat back;
        std::string error;
        ASSERT_TRUE(rv::ParseRecordText(text, back, error)) << error;
        // Bits are compared because a NaN never equals itself and -0 equals 0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value), bits);
        // The word NaN does not carry the payload, so the check without bits below cannot hold for
        // it.
        if (std::isnan(d.value)) continue;
        // The decimal alone gives the same float.
        std::string decimal = "value=" + text.substr(6, text.find(" (") - 6);
        // The text now has the form value=54.25, cut before the space and bracket, so this also
        // shows that the bits are optional on input.
        ASSERT_TRUE(rv::ParseRecordText(decimal, back, error)) << error;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value), bits) << decimal;
    }
}

TEST(RecordText, strings_escape_control_characters_and_keep_other_text_raw) {
    rv::GameData d;
    // A hex escape in a C++ literal swallows every hex digit after it. The letters g and h end
    // \x01 and \x7F; a letter from a to f there would change the character.
    d.itemsInInventory[0] = std::string("a\\b\"c\nd\re\tf\x01g\x7Fh");
    d.itemsInInventory[1] = "";
    d.itemsInInventory[2] = "Ключ 🔑";
    std::string text = rv::FormatRecordText(d);
    // An empty string prints as two quotes and an empty slot as <null>, so the two stay distinct.
    // 0x7F is escaped along with the characters below 0x20.
    EXPECT_NE(text.find("itemsInInventory=\"a\\\\b\\\"c\\nd\\re\\tf\\u0001g\\u007Fh\",\"\",\"Ключ 🔑\",<null>,"),
              std::string::npos);
    rv::GameData back;
    std::string error;
    ASSERT_TRUE(rv::ParseRecordText(text, back, error)) << error;
    EXPECT_EQ(back.itemsInInventory, d.itemsInInventory);

    // \u escapes of printable characters and of a surrogate pair are read too.
    std::size_t at = text.find("\"Ключ 🔑\"");
    // The new value has a comma inside the quotes, which must not split the element, and
    // lower-case hex digits. D83D DD11 combines to 0x10000 + (0x3D << 10) + 0x111 = U+1F511, the
    // key sign.
    text.replace(at, std::string("\"Ключ 🔑\"").size(), "\"\\u041a,\\uD83D\\uDD11\"");
    ASSERT_TRUE(rv::ParseRecordText(text, back, error)) << error;
    EXPECT_EQ(back.itemsInInventory[2], "К,🔑");
}

TEST(RecordText, equal_strings_share_one_object_within_an_array_only) {
    rv::GameData d;
    d.itemsInInventory[0] = "Fuse";
    d.itemsInInventory[5] = "Fuse";
    d.itemsInStorageBox[1] = "Fuse";
    rv::GameData back;
    std::string error;
    ASSERT_TRUE(rv::ParseRecordText(rv::FormatRecordText(d), back, error)) << error;
    EXPECT_TRUE(back.itemsInInventory[0].SameObject(back.itemsInInventory[5]));
    // The text is equal in both arrays, yet the parser makes a separate object for each array.
    EXPECT_FALSE(back.itemsInInventory[0].SameObject(back.itemsInStorageBox[1]));
}

TEST(RecordText, accepts_cr_lf_and_a_missing_last_newline) {
    std::string text = testutil::ReadText(testutil::NrbfFixtureDir() + "/gamedatalight-typical.txt");
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Drops the final CR LF, so the last line ends at the end of the text.
    crlf.pop_back(), crlf.pop_back();
    rv::GameDataLight back;
    std::string error;
    ASSERT_TRUE(rv::ParseRecordText(crlf, back, error)) << error;
    // Formatting goes back to plain LF and a final newline, whatever line ends were read.
    EXPECT_EQ(rv::FormatRecordText(back), text);
}

TEST(RecordText, malformed_dumps_are_refused_with_the_line_and_the_problem) {
    const std::string good = testutil::ReadText(testutil::NrbfFixtureDir() + "/gamedata-typical.txt");
    // Changes the first occurrence only. If the searched text is absent, find gives npos and
    // replace throws std::out_of_range, so a changed fixture cannot quietly leave a case testing
    // the good dump.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: missing, expected member 'currentSanity'"},
        {good.substr(0, good.find("tabletUnlocked")), "line 37: missing, expected member 'tabletUnlocked'"},
        {good + "extra=1\n", "line 38: unexpected text after the last member"},
        {replaced("currentFortune=", "currentfortune="), "line 2: expected member 'currentFortune'"},
        {replaced("currentFortune=1234", "currentFortune=12x"), "line 2: currentFortune: unexpected text after the value"},
        {replaced("currentFortune=1234", "currentFortune=2147483648"), "32-bit number"},
        {replaced("currentFortune=1234", "currentFortune="), "expected a whole number"},
        {replaced("54.25 (0x42590000)", "54.5 (0x42590000)"), "decimal and the bits of a float disagree"},
        {replaced("54.25 (0x42590000)", "54.25 (0x4259000)"), "DECIMAL (0xBITS)"},
        {replaced("54.25 (0x42590000)", "fifty"), "line 1: currentSanity: expected a number"},
        {replaced("itemsPickedUp=1001,", "itemsPickedUp="), "line 10: itemsPickedUp: expected 299 elements, found 298"},
        {replaced("itemsPickedUp=1001,", "itemsPickedUp=1,1001,"), "more than 299 elements"},
        {replaced("\"Crowbar\"", "\"Crowbar"), "expected 32 elements"},
        {replaced("\"Crowbar\"", "Crowbar"), "expected a quoted string or <null>"},
        {replaced("\"Crowbar\"", "\"Crow\\xbar\""), "one of the escapes"},
        {replaced("\"Crowbar\"", "\"\\uD800\""), "a low surrogate"},
        {replaced("\"Crowbar\"", "\"\\uDC00\""), "lone surrogate"},
        {replaced("\"Crowbar\"", "\"Crow\tbar\""), "an escape for a control character"},
        {replaced("\"Crowbar\"", "\"Crow\xC3\""), "valid UTF-8"},
    };
    for (const Case& c : cases) {
        rv::GameData record;
        // A marker value: a refused parse must not have written to the caller's record, even when
        // the bad line comes late in the dump.
        record.currentLevel = 42;
        std::string error;
        EXPECT_FALSE(rv::ParseRecordText(c.text, record, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
        EXPECT_EQ(record.currentLevel, 42);
    }
}

}  // namespace

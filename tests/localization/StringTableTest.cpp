/*
 * Pins down the contents and lookup rules of the two string tables. Each test builds a database in
 * a fresh runtime and reads it either row by row, through Column, or by id in a chosen language,
 * through GetString and GetLineString. The rules covered are the order and uniqueness of ids,
 * complete translations, exact text including spaces, the first row winning over a later one with
 * the same id, and which failed lookups log an error.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "localization/GlobalStringDatabase.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace rv {
namespace {

const Language kAllLanguages[] = {Language::English, Language::Spanish, Language::French, Language::Portugese,
                                  Language::Russian};

GlobalStringDatabase& MakeDatabase(pf::Runtime& rt) {
    return rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
}

// Any value without a case of its own falls through to the English text, so an unknown language is
// not noticed here. The tests call this only with the five listed languages.
const std::string& Column(const StringEntry& e, Language language) {
    switch (language) {
        case Language::Spanish: return e.spanish;
        case Language::French: return e.french;
        case Language::Portugese: return e.portuguese;
        case Language::Russian: return e.russian;
        default: return e.english;
    }
}

bool IsKnown(Language language) {
    for (Language known : kAllLanguages)
        if (known == language) return true;
    return false;
}

// Both ends are included: Range(31, 33) gives 31, 32 and 33. If first is greater than last the
// result is empty.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Every id of the table in table order: item names are each followed by their description.
std::vector<int> ExpectedIdsInOrder() {
    std::vector<int> ids;
    // These blocks give 24 + 3 + 16 + 19 + 14 = 76 ids. The 18 items with their descriptions add
    // 36 and the last block 8, which makes the 120 rows the tests expect.
    for (auto block : {Range(0, 23), Range(31, 33), Range(51, 66), Range(201, 219), Range(301, 314)})
        ids.insert(ids.end(), block.begin(), block.end());
    for (int item = 501; item <= 518; ++item) {
        ids.push_back(item);
        // A description has the id of its item's name plus 50, so 501 is followed by 551 and 518
        // by 568.
        ids.push_back(item + 50);
    }
    for (int id : Range(801, 808)) ids.push_back(id);
    return ids;
}

TEST(StringTable, holds_every_id_once_in_table_order) {
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    std::vector<int> ids;
    for (const StringEntry& e : db.entries) ids.push_back(e.index);
    EXPECT_EQ(ids.size(), 120u);
    EXPECT_EQ(ids, ExpectedIdsInOrder());
    // A set drops repeated ids, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

TEST(StringTable, every_row_with_english_text_is_translated) {
    // The only cells left empty on purpose: Russian of the low-sanity warning and of the lighter.
    const std::set<std::pair<int, Language>> leftEmpty = {{54, Language::Russian}, {511, Language::Russian}};
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    for (const StringEntry& e : db.entries) {
        // Rows without English text, such as 214 to 219, are blank by design and need no
        // translation.
        if (e.english.empty()) continue;
        for (Language language : kAllLanguages) {
            // The check works in both directions: filling one of the listed gaps fails the test
            // too, until its entry is taken out of leftEmpty.
            const bool expectEmpty = leftEmpty.count({e.index, language}) != 0;
            EXPECT_EQ(Column(e, language).empty(), expectEmpty)
                << "id " << e.index << ", language " << static_cast<int>(language);
        }
    }
}

TEST(StringTable, lookups_return_the_column_exactly_as_stored) {
    struct Case {
        Language language;
        int id;
        std::string expected;
    };
    std::vector<Case> cases = {
        {Language::Russian, 54, ""},
        {Language::Russian, 511, ""},
        {Language::English, 54, "Your sanity is running low!"},
        {Language::Spanish, 54, "Estás perdiendo la cabeza"},
        {Language::English, 51, "SANITY: "},
        {Language::French, 51, "SANTÉ: "},
        {Language::English, 52, "FORTUNE: $"},
        {Language::Russian, 52, "ЗОЛОТО: $"},
        {Language::Spanish, 17, "JUGAR"},
        {Language::French, 558, " -- "},
        {Language::Spanish, 558, "Desbloquea una habitación cercana"},
        {Language::English, 807, "NO, DON'T DELETE\nMY SAVE FILE"},
        {Language::Portugese, 807, "NÃO"},
        {Language::Spanish, 808, "SI"},
        {Language::Spanish, 0, "[CONECTANDO ...]"},
        {Language::French, 7, "Tableau de bord"},
    };
    for (Language language : kAllLanguages) {
        // Id 6 reads the same in all five languages, and 214 to 219 are rows whose text is empty
        // in each of them.
        cases.push_back({language, 6, "LANGUAGE"});
        for (int id = 214; id <= 219; ++id) cases.push_back({language, id, ""});
    }
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    for (const Case& c : cases) {
        db.currentLanguage = c.language;
        EXPECT_EQ(db.GetString(c.id), c.expected) << "id " << c.id << ", language " << static_cast<int>(c.language);
    }
}

TEST(StringTable, rows_that_share_a_text_keep_their_own_ids) {
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    for (Language language : kAllLanguages) {
        db.currentLanguage = language;
        EXPECT_EQ(db.GetString(57), db.GetString(59));
        for (int id : {556, 559, 560}) EXPECT_EQ(db.GetString(id), db.GetString(555)) << id;
    }
    ASSERT_NE(db.GetByIndex(59), nullptr);
    // The texts of 57 and 59 are equal, so only the index shows that the lookup returned the row
    // asked for and not its twin.
    EXPECT_EQ(db.GetByIndex(59)->index, 59);
}

TEST(StringTable, a_language_outside_the_table_yields_nothing_for_every_id) {
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    pf::LogCapture cap;
    // The values lie just past the last language, below the first and far beyond the range.
    for (int language : {5, 6, -1, 1000}) {
        db.currentLanguage = static_cast<Language>(language);
        for (const StringEntry& e : db.entries) EXPECT_EQ(db.GetString(e.index), "") << language << "/" << e.index;
    }
    // Known ids in an unknown language come back empty without a log line of any kind, unlike an
    // unknown id, which is reported as an error.
    EXPECT_TRUE(cap.Lines().empty());
}

TEST(StringTable, an_unknown_id_yields_nothing_and_says_so) {
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    pf::LogCapture cap;
    EXPECT_EQ(db.GetByIndex(999), nullptr);
    EXPECT_EQ(db.GetString(999), "");
    EXPECT_TRUE(cap.ContainsError("999"));
}

TEST(StringTable, the_second_table_holds_every_id_once_and_translates_every_row) {
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    std::set<int> ids;
    for (const StringEntry& e : db.extraEntries) {
        // The insert reports false in second when the id was already in the set.
        EXPECT_TRUE(ids.insert(e.index).second) << "id " << e.index << " twice: the later row is never shown";
        for (Language language : kAllLanguages)
            EXPECT_FALSE(Column(e, language).empty()) << "id " << e.index << ", language " << static_cast<int>(language);
    }
}

// A spoken line is its first-table row, or its second-table row where the first has none.
TEST(StringTable, a_spoken_line_is_found_in_either_table_and_the_first_wins) {
    struct Case {
        Language language;
        int id;
        std::string expected;
    };
    const Case cases[] = {
        {Language::English, 302, "Now find a way into the house..."},
        {Language::French, 314, "Pardonne-moi."},
        {Language::English, 318, "That's one key in. Three to go."},
        {Language::Russian, 326, "Проснись... Проснись!"},
        {Language::Spanish, 9, "SALA PRINCIPAL"},  // both tables have a 9: the first's is the line
        {Language::English, 399, ""},
        {static_cast<Language>(7), 318, ""},
    };
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    for (const Case& c : cases) {
        db.currentLanguage = c.language;
        // Each case gets a capture of its own, so an error logged for one id cannot count for the
        // next.
        pf::LogCapture cap;
        EXPECT_EQ(db.GetLineString(c.id), c.expected) << "id " << c.id << ", language " << static_cast<int>(c.language);
        const bool known = IsKnown(c.language);
        // An error is expected exactly when the language is known and the text is empty: English
        // 399 must log one, while 318 in language 7 is just as empty but must stay silent.
        EXPECT_EQ(cap.ContainsError(std::to_string(c.id)), known && c.expected.empty()) << "only a missing row is an error";
    }
}

TEST(StringTable, the_first_row_of_an_id_wins) {
    pf::Runtime rt;
    GlobalStringDatabase& db = MakeDatabase(rt);
    // The new row is added after the existing ones and brings the table to 121. A lookup of 17
    // still stops at the earlier row, so the later text is never returned.
    db.MakeNewString(17, "LATER", "LATER", "LATER", "LATER", "LATER");
    EXPECT_EQ(db.entries.size(), 121u);
    EXPECT_EQ(db.GetString(17), "PLAY");
}

}  // namespace
}  // namespace rv

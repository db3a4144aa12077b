/*
 * Holds the game's translated texts as two lists of rows and hands out the column that matches
 * currentLanguage. OnCreate fills both lists, in the one copy that stays; the lookups then scan a
 * list by string id and change nothing. The text getters check the language, find the row and pick
 * its column, and the OnUi methods put that result on an element and apply the font rule.
 */
#include "localization/GlobalStringDatabase.h"

#include "core/Singleton.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/ui/Text.h"

namespace rv {

pf::Ref<GlobalStringDatabase> GlobalStringDatabase::main;

void GlobalStringDatabase::OnCreate() {
    if (!ClaimSingleton(main, this)) {
        // Without the return, the surplus copy would go on to keep its object across loads and
        // build both tables.
        world().Destroy(object());
        return;
    }
    world().KeepAcrossLoads(object());
    GenerateStrings();
    GenerateExtraStrings();
}

// Appends without looking for the id first: a repeated id adds a second row that GetByIndex never
// reaches.
void GlobalStringDatabase::MakeNewString(int index, std::string english, std::string spanish, std::string french,
                                         std::string portugese, std::string russian) {
    StringEntry entry;
    entry.index = index;
    entry.english = std::move(english);
    entry.spanish = std::move(spanish);
    entry.french = std::move(french);
    entry.portuguese = std::move(portugese);
    entry.russian = std::move(russian);
    entries.push_back(std::move(entry));
}

// The result points into the vector's own storage, so appending rows afterwards can leave it
// dangling.
const StringEntry* GlobalStringDatabase::GetByIndex(int index) const {
    for (const StringEntry& entry : entries)
        if (entry.index == index) return &entry;
    return nullptr;
}

namespace {

// Null answers a value outside the enum. Callers dereference the result untested, so they check
// IsKnownLanguage first.
const std::string* ColumnOf(const StringEntry& entry, Language language) {
    switch (language) {
        case Language::English: return &entry.english;
        case Language::Spanish: return &entry.spanish;
        case Language::French: return &entry.french;
        case Language::Portugese: return &entry.portuguese;
        case Language::Russian: return &entry.russian;
    }
    return nullptr;
}

// Compares plain numbers, so it relies on English being the lowest and Russian the highest value
// of Language, with a column for each value between.
bool IsKnownLanguage(Language language) {
    const auto value = static_cast<std::int32_t>(language);
    return value >= static_cast<std::int32_t>(Language::English) &&
           value <= static_cast<std::int32_t>(Language::Russian);
}

}  // namespace

std::string GlobalStringDatabase::GetString(int index) const {
    // A language the table has no column for shows nothing rather than a wrong language.
    if (!IsKnownLanguage(currentLanguage)) return {};
    const StringEntry* entry = GetByIndex(index);
    // Only a missing row is logged. A row with empty text, such as 214, returns "" quietly.
    if (!entry) {
        pf::Log::Error("No text with string id " + std::to_string(index) + " in the string table");
        return {};
    }
    return *ColumnOf(*entry, currentLanguage);
}

const StringEntry* GlobalStringDatabase::GetExtraByIndex(int index) const {
    for (const StringEntry& entry : extraEntries)
        if (entry.index == index) return &entry;
    return nullptr;
}

std::string GlobalStringDatabase::GetExtraString(int index) const {
    // An unknown language and a missing id both end as "", and neither is logged, unlike in
    // GetString.
    const StringEntry* entry = IsKnownLanguage(currentLanguage) ? GetExtraByIndex(index) : nullptr;
    return entry ? *ColumnOf(*entry, currentLanguage) : std::string();
}

void GlobalStringDatabase::SetExtraTextOnUi(pf::Text& element, int index) const {
    element.SetText(GetExtraString(index));
    ApplyFontRule(element);
}

const StringEntry* GlobalStringDatabase::GetLineByIndex(int index) const {
    // The first table wins: 315 is found in the second, but 5 gives "SETTINGS" and not the second
    // table's "MUSIC".
    const StringEntry* entry = GetByIndex(index);
    return entry ? entry : GetExtraByIndex(index);
}

std::string GlobalStringDatabase::GetLineString(int index) const {
    if (!IsKnownLanguage(currentLanguage)) return {};
    const StringEntry* entry = GetLineByIndex(index);
    if (!entry) {
        pf::Log::Error("No spoken line with string id " + std::to_string(index) + " in either string table");
        return {};
    }
    return *ColumnOf(*entry, currentLanguage);
}

void GlobalStringDatabase::SetLineTextOnUi(pf::Text& element, int index) const {
    element.SetText(GetLineString(index));
    ApplyFontRule(element);
}

void GlobalStringDatabase::SetTextOnUi(pf::Text& element, int index) const {
    element.SetText(GetString(index));
    ApplyFontRule(element);
}

void GlobalStringDatabase::SetTextOnUiAdv(pf::Text& element, const std::string& prefix, const std::string& postfix,
                                          int index) const {
    // A failed lookup adds "", so the prefix and postfix still appear on their own.
    element.SetText(prefix + GetString(index) + postfix);
    ApplyFontRule(element);
}

void GlobalStringDatabase::ApplyFontRule(pf::Text& element) const {
    // The scene's own fonts only cover English; switching back to English keeps the safe font,
    // which draws English just as well.
    if (currentLanguage != Language::English) element.SetFont(translationSafeFont);
}

void GlobalStringDatabase::DescribeFields(pf::FieldTable<GlobalStringDatabase>& t) {
    t.Field("translationSafeFont", &GlobalStringDatabase::translationSafeFont);
    t.Field("currentLanguage", &GlobalStringDatabase::currentLanguage);
}

}  // namespace rv

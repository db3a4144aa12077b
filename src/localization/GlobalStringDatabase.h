#pragma once
#include <memory>
#include <string>
#include <vector>

#include "localization/Language.h"
#include "localization/StringEntry.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Font.h"

namespace pf {
class Text;
}

namespace rv {

// The one source of every player-visible text that exists in more than one language: a fixed
// table of rows keyed by string id, read in the current language. It lives for the whole run;
// the first copy wins and keeps itself across scene loads, every later copy removes itself.
class GlobalStringDatabase : public pf::Component {
public:
    static pf::Ref<GlobalStringDatabase> main;

    std::vector<StringEntry> entries;
    // A second table of the same shape for the settings and screens the game adds beyond the
    // original ones (per-channel volumes, new game, ...); its ids are its own.
    std::vector<StringEntry> extraEntries;
    // Non-English texts are drawn with this font, which has every letter of the other columns.
    std::shared_ptr<pf::Font> translationSafeFont;
    Language currentLanguage = Language::English;

    // Appends every row of the game's string table, in table order.
    void GenerateStrings();
    void MakeNewString(int index, std::string english, std::string spanish, std::string french,
                       std::string portugese, std::string russian);
    // The first row with this id, or nullptr when there is none.
    const StringEntry* GetByIndex(int index) const;
    // The row's text in the current language, exactly as stored (an empty column stays empty).
    std::string GetString(int index) const;
    // The same for the second table ("" for an id it does not have).
    void GenerateExtraStrings();
    const StringEntry* GetExtraByIndex(int index) const;
    std::string GetExtraString(int index) const;
    // Puts a row of the second table on the element, with the same font rule.
    void SetExtraTextOnUi(pf::Text& element, int index) const;
    // A spoken line (radio talk, dialogue): its row of the first table, or of the second where the
    // first has none. The lines written after the first table was closed live in the second, under
    // ids the first never uses (315 on), so the two never shadow each other.
    const StringEntry* GetLineByIndex(int index) const;
    std::string GetLineString(int index) const;
    void SetLineTextOnUi(pf::Text& element, int index) const;

    // Puts the row's text on the element; outside English also the translation-safe font. In
    // English the element keeps whatever font it has.
    void SetTextOnUi(pf::Text& element, int index) const;
    // The same with text around the row's: prefix + row + postfix ("FORTUNE: $" + "120").
    void SetTextOnUiAdv(pf::Text& element, const std::string& prefix, const std::string& postfix,
                        int index) const;

    static void DescribeFields(pf::FieldTable<GlobalStringDatabase>& t);

protected:
    void OnCreate() override;

private:
    void ApplyFontRule(pf::Text& element) const;
};

}  // namespace rv

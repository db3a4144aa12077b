/*
 * Checks how GlobalStringDatabase writes a row of its string tables into a pf::Text: which text
 * the element gets for the current language, with or without a prefix and postfix, and which font
 * it ends up with. The fixture loads two fonts once for the suite and gives each test its own
 * runtime with one database. Labels start with the scene font and a placeholder text, so a test
 * sees both a change and the lack of one. The last test skips the labels and holds the tables
 * themselves against the glyphs of the safe font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/GlobalStringDatabase.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/text/Utf8.h"

namespace rv {
namespace {

const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

class TextOnUi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        safeFont = pf::Font::FromFile(std::string(kFontDir) + "DejaVuSans.ttf");
        sceneFont = pf::Font::FromFile(std::string(kFontDir) + "DejaVuSansMono.ttf");
    }
    // The fonts are static members, so they would otherwise live on until static destruction after
    // main.
    static void TearDownTestSuite() {
        safeFont.reset();
        sceneFont.reset();
    }
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so a font that did not load stops the test
        // here and no null fonts get compared.
        ASSERT_TRUE(safeFont && sceneFont);
        db = &rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
        db->translationSafeFont = safeFont;
    }
    pf::Text& MakeLabel(const std::string& name) {
        pf::Text& label = rt.world().CreateObject(name).AddComponent<pf::Text>();
        label.SetFont(sceneFont);
        // Differs from every text the cases expect, so the empty Russian row passes only if the
        // element was really written.
        label.SetText("old text");
        return label;
    }

    pf::Runtime rt;
    GlobalStringDatabase* db = nullptr;
    static inline std::shared_ptr<pf::Font> safeFont, sceneFont;
};

TEST_F(TextOnUi, sets_the_text_and_switches_to_the_safe_font_only_outside_english) {
    struct Case {
        Language language;
        int id;
        std::string text;
        bool safeFont;
    };
    const Case cases[] = {
        {Language::English, 17, "PLAY", false},
        {Language::Spanish, 17, "JUGAR", true},
        {Language::Russian, 54, "", true},  // an empty column still updates the element
        {Language::Portugese, 6, "LANGUAGE", true},
    };
    for (const Case& c : cases) {
        // A new label for each case: the safe font stays on an element once set, so a reused label
        // could carry it into an English case.
        pf::Text& label = MakeLabel("label");
        db->currentLanguage = c.language;
        db->SetTextOnUi(label, c.id);
        EXPECT_EQ(label.text(), c.text) << c.id;
        EXPECT_EQ(label.font(), c.safeFont ? safeFont : sceneFont) << c.id;
    }
}

TEST_F(TextOnUi, the_safe_font_stays_when_the_element_is_set_again_in_english) {
    pf::Text& label = MakeLabel("label");
    db->currentLanguage = Language::French;
    db->SetTextOnUi(label, 13);
    EXPECT_EQ(label.text(), "RETOUR");
    EXPECT_EQ(label.font(), safeFont);
    db->currentLanguage = Language::English;
    // Only the text goes back to English. SetTextOnUi does not put the scene font back, so callers
    // must not count on it.
    db->SetTextOnUi(label, 13);
    EXPECT_EQ(label.text(), "BACK");
    EXPECT_EQ(label.font(), safeFont);
}

TEST_F(TextOnUi, the_adv_form_joins_prefix_row_and_postfix) {
    struct Case {
        Language language;
        std::string prefix;
        std::string postfix;
        int id;
        std::string text;
        bool safeFont;
    };
    const Case cases[] = {
        {Language::English, "", "120", 52, "FORTUNE: $120", false},
        {Language::English, "", "73%", 51, "SANITY: 73%", false},
        {Language::Spanish, "", "73%", 51, "CORDURA: 73%", true},
        {Language::Russian, "<", ">", 511, "<>", true},
    };
    for (const Case& c : cases) {
        pf::Text& label = MakeLabel("label");
        db->currentLanguage = c.language;
        // Row 52 supplies "FORTUNE: $" and the postfix "120" follows without a space; the empty
        // Russian column of row 511 leaves just "<" and ">".
        db->SetTextOnUiAdv(label, c.prefix, c.postfix, c.id);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.font(), c.safeFont ? safeFont : sceneFont) << c.text;
    }
}

TEST_F(TextOnUi, the_safe_font_draws_every_letter_of_both_tables) {
    std::vector<StringEntry> rows = db->entries;
    rows.insert(rows.end(), db->extraEntries.begin(), db->extraEntries.end());
    for (const StringEntry& e : rows) {
        for (const std::string* column : {&e.english, &e.spanish, &e.french, &e.portuguese, &e.russian}) {
            for (char32_t cp : pf::DecodeUtf8(*column)) {
                // A line break is laid out, not drawn, so the font needs no glyph for it.
                if (cp == U'\n') continue;
                // EXPECT lets the loop run on and list each missing letter; std::hex comes after
                // the index, which therefore prints in decimal.
                EXPECT_TRUE(safeFont->HasGlyph(cp)) << "id " << e.index << ", U+" << std::hex << unsigned(cp);
            }
        }
    }
}

}  // namespace
}  // namespace rv

/*
 * Checks text from bytes to quads: UTF-8 decoding, font metrics and coverage, the glyph atlas,
 * line layout and finally the draw list of a Text element. The font and layout tests work on a
 * Font loaded straight from the system path and need no runtime; the last test builds a UiRig and
 * uses the default font. Layout coordinates have y pointing up from the bottom of the rectangle,
 * so a lower line has a smaller baseline, and descent is negative.
 */
#include <gtest/gtest.h>

#include "UiRig.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Text.h"
#include "platform/text/Utf8.h"

namespace pf {
namespace {

using test::UiRig;

const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// ADD_FAILURE is used because the fatal ASSERT macros need a function that returns void. The null
// font still goes back to the caller, so each test asserts on it before using it.
std::shared_ptr<Font> LoadDejaVu() {
    auto font = Font::FromFile(kDejaVu);
    if (!font) ADD_FAILURE() << "DejaVu Sans is missing (fonts-dejavu-core)";
    return font;
}

// Glyphs of the whole layout sit in one array and a line is a range of it, first to first + count.
// The line index is not checked here, so callers assert the number of lines first.
std::string LineText(const TextLayout& layout, std::size_t line) {
    std::u32string s;
    const TextLayout::Line& l = layout.lines[line];
    for (std::size_t i = l.first; i < l.first + l.count; ++i) s += layout.glyphs[i].codepoint;
    return EncodeUtf8(s);
}

TEST(Utf8, malformed_text_becomes_replacement_characters_and_nothing_is_lost_around_it) {
    struct Case {
        const char* bytes;
        std::u32string want;
    };
    // Bad bytes are replaced one for one here: \xc0 can never start a character and \xaf is then a
    // stray continuation byte, which makes two replacements. The literal "a\xff" "b" is split
    // because b is a hex digit and would otherwise be read as part of the escape.
    const Case cases[] = {
        {"caf\xc3\xa9", U"café"},
        {"\xd0\x96!", U"Ж!"},
        {"a\xff" "b", U"a\uFFFDb"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},        // an overlong '/'
        {"\xed\xa0\x80" "x", U"\uFFFD\uFFFD\uFFFDx"},  // a surrogate half
        {"ok\xd0", U"ok\uFFFD"},               // cut off at the end
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.want) << c.bytes;
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Привет, café")), "Привет, café");
}

TEST(Font, the_translation_safe_font_has_accented_latin_and_cyrillic) {
    auto font = LoadDejaVu();
    ASSERT_TRUE(font);
    for (char32_t c : DecodeUtf8("áéíóúñçãõâêôàèùëïüœ¿¡ АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"))
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(font->HasGlyph(U'\u4E2D'));  // no CJK in DejaVu Sans

    const Font::VerticalMetrics m = font->Metrics(20.0f);
    EXPECT_GT(m.ascent, 15.0f);
    EXPECT_LT(m.descent, -3.0f);
    // At size 20 the expected line height is 20 * 1.164 = 23.28, with half a pixel of slack.
    EXPECT_NEAR(m.lineHeight(), 20.0f * 1.164f, 0.5f);
    // Proportional glyphs: an M is wider than an i; the advance grows with the size.
    EXPECT_GT(font->Advance(U'M', 20), 2 * font->Advance(U'i', 20));
    // Advances scale in proportion to the size, to within a thousandth of a pixel.
    EXPECT_NEAR(font->Advance(U'Ж', 40), 2 * font->Advance(U'Ж', 20), 1e-3f);
}

TEST(Font, glyphs_go_into_the_atlas_with_their_coverage) {
    auto font = LoadDejaVu();
    ASSERT_TRUE(font);
    GlyphAtlas& atlas = font->Atlas(32);
    // These references are kept while further glyphs are fetched, so the test relies on the atlas
    // leaving existing entries where they are.
    const GlyphAtlas::Glyph& zhe = atlas.Get(U'Ж');
    const GlyphAtlas::Glyph& e = atlas.Get(U'é');
    EXPECT_EQ(atlas.Get(U' ').size, Vec2(0.0f));
    ASSERT_GT(zhe.size.x, 15.0f);
    EXPECT_GT(e.size.y, atlas.Get(U'e').size.y);  // the accent stands above the letter
    // Ж, é, the space and e. The space has an entry although its size is zero, and the repeated
    // use of zhe and e adds nothing.
    EXPECT_EQ(atlas.glyphCount(), 4u);
    EXPECT_EQ(atlas.page(0).format(), TextureFormat::Alpha8);

    // The glyph's box in the page holds ink; the padding around it does not.
    const Texture& page = atlas.page(0);
    // UV coordinates run from 0 to 1 over the page, so multiplying by the page size gives the
    // texel where the glyph's box starts.
    const int x0 = static_cast<int>(zhe.uvMin.x * GlyphAtlas::kPageSize);
    const int y0 = static_cast<int>(zhe.uvMin.y * GlyphAtlas::kPageSize);
    int ink = 0;
    for (int y = y0; y < y0 + static_cast<int>(zhe.size.y); ++y)
        for (int x = x0; x < x0 + static_cast<int>(zhe.size.x); ++x) ink += page.GetPixel(x, y).a > 0.5f;
    EXPECT_GT(ink, 40);
    // The texel diagonally outside the box must be empty, or filtering at the glyph's edge would
    // pick up a neighbour's ink.
    EXPECT_EQ(page.GetPixel(x0 - 1, y0 - 1).a, 0.0f);
    EXPECT_GT(zhe.offset.y + zhe.size.y, 20.0f);  // stands on the baseline, about a cap height tall
    EXPECT_NEAR(zhe.offset.y, 0.0f, 1.0f);
}

TEST(TextLayout, lines_break_at_newlines_and_wrap_at_spaces) {
    auto font = LoadDejaVu();
    ASSERT_TRUE(font);
    TextSettings s;
    s.fontSize = 20;
    s.extents = Vec2(1000, 500);
    TextLayout two = TextLayout::Build(*font, DecodeUtf8("Needs key...\nПривет, мир"), s);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(LineText(two, 1), "Привет, мир");
    // The first baseline is the higher one because y points up, so the difference is one positive
    // line height.
    EXPECT_NEAR(two.lines[0].baseline - two.lines[1].baseline, font->Metrics(20).lineHeight(), 1e-3f);

    const float wordWidth = TextLayout::MeasureWidth(*font, U"Tap on items", 20);
    s.extents.x = wordWidth + 5;  // room for "Tap on items" and not one letter more
    TextLayout wrapped = TextLayout::Build(*font, DecodeUtf8("Tap on items to pick them up..."), s);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    // The space at which a line breaks belongs to neither line's text, so the next line starts
    // directly with "to".
    EXPECT_EQ(LineText(wrapped, 0), "Tap on items");
    EXPECT_EQ(LineText(wrapped, 1), "to pick them");
    EXPECT_EQ(LineText(wrapped, 2), "up...");
    for (const TextLayout::Line& l : wrapped.lines) EXPECT_LE(l.width, s.extents.x);

    s.extents.x = 40;  // a word longer than the line breaks between letters
    TextLayout longWord = TextLayout::Build(*font, U"ДОСТОПРИМЕЧАТЕЛЬНОСТЬ", s);
    EXPECT_GT(longWord.lines.size(), 4u);
    for (const TextLayout::Line& l : longWord.lines) EXPECT_LE(l.width, 40.0f);

    // With horizontal overflow the width no longer matters, and the same word stays on one line.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build(*font, U"ДОСТОПРИМЕЧАТЕЛЬНОСТЬ", s).lines.size(), 1u);
}

TEST(TextLayout, alignment_places_lines_in_the_rectangle) {
    auto font = LoadDejaVu();
    ASSERT_TRUE(font);
    TextSettings s;
    s.fontSize = 24;
    s.extents = Vec2(300, 200);
    const float width = TextLayout::MeasureWidth(*font, U"00:59", 24);
    const Font::VerticalMetrics m = font->Metrics(24);
    struct Case {
        TextAnchor anchor;
        float x, baseline;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 200 - m.ascent},
        {TextAnchor::MiddleCenter, (300 - width) / 2, (200 + m.ascent - m.descent) / 2 - m.ascent},
        {TextAnchor::LowerRight, 300 - width, -m.descent},
    };
    for (const Case& c : cases) {
        s.alignment = c.anchor;
        TextLayout l = TextLayout::Build(*font, U"00:59", s);
        EXPECT_NEAR(l.glyphs.front().origin.x, c.x, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(l.lines.front().baseline, c.baseline, 1e-3f) << static_cast<int>(c.anchor);
    }
    s.verticalOverflow = VerticalWrapMode::Truncate;
    // Room for one and a half lines: the first fits, the second would be cut through, so it and
    // the third are dropped and the layout is marked truncated.
    s.extents.y = m.lineHeight() * 1.5f;
    TextLayout cut = TextLayout::Build(*font, U"one\ntwo\nthree", s);
    EXPECT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.truncated);
}

TEST(Text, a_text_element_draws_one_quad_per_visible_glyph_in_its_colour) {
    UiRig rig;
    // The label has no Image, so the quads in the draw list come from the text alone. It is 400
    // wide and centred on a 1280 screen, hence 440..840.
    UiRect& r = rig.Element("label", nullptr, Vec2(0, 0), Vec2(400, 100), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), false);
    Text& text = r.object().AddComponent<Text>();
    text.SetText("PAGES: 3/8 ёж");
    text.SetFontSize(30);
    text.SetColor(Color(1, 1, 0, 1));
    text.SetAlignment(TextAnchor::MiddleCenter);
    ASSERT_TRUE(text.resolvedFont());
    // No font was set on the element, so it falls back to the default one.
    EXPECT_EQ(text.resolvedFont()->assetPath(), Font::kDefaultPath);

    UiDrawList list;
    rig.ui->BuildDrawList(list);
    ASSERT_EQ(list.quads().size(), 11u);  // 13 characters, 2 spaces
    for (const UiDrawList::Quad& q : list.quads()) {
        ASSERT_NE(q.texture, nullptr);
        EXPECT_EQ(q.texture->format(), TextureFormat::Alpha8);
        EXPECT_EQ(q.color, Color(1, 1, 0, 1));
        EXPECT_GT(q.corners[0].x, 440.0f);  // inside the label, 440..840
        EXPECT_LT(q.corners[2].x, 840.0f);
    }
    EXPECT_NEAR(text.preferredWidth(), text.layout().width, 1e-3f);

    text.SetText("");
    // The same list is passed again, so BuildDrawList has to drop the earlier quads; an empty
    // string then adds none.
    rig.ui->BuildDrawList(list);
    EXPECT_TRUE(list.quads().empty());
}

}  // namespace
}  // namespace pf

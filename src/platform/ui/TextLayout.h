#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace pf {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// Wrap breaks lines at spaces (inside a word too long for a line, between letters); Overflow
// lets lines run past the rectangle.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate drops the lines that do not fit the rectangle's height; Overflow keeps them.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    Vec2 extents{0.0f};  // the rectangle's width and height
};

// Text placed in a rectangle: every glyph's pen position on its baseline, relative to the
// rectangle's bottom-left corner, in the same units as the font size. '\n' breaks a line.
struct TextLayout {
    struct Glyph {
        char32_t codepoint;
        Vec2 origin;
        int line;
    };
    struct Line {
        std::size_t first = 0, count = 0;
        float width = 0.0f;  // without trailing spaces
        float baseline = 0.0f;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // from the first line's top to the last line's bottom
    bool truncated = false;

    static TextLayout Build(const Font& font, std::u32string_view text, const TextSettings& settings);
    // The width of the text on one line (the widest of its '\n'-separated lines).
    static float MeasureWidth(const Font& font, std::u32string_view text, float fontSize);
};

}  // namespace pf

#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Font.h"

namespace pf {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Builds the lines of one paragraph (no '\n' inside) as runs of code points with pen offsets.
class LineBreaker {
public:
    LineBreaker(const Font& font, float size, float maxWidth, bool wrap)
        : font_(font), size_(size), maxWidth_(maxWidth), wrap_(wrap) {}

    struct Placed {
        char32_t cp;
        float x;
    };
    struct Run {
        std::vector<Placed> glyphs;
        float width = 0.0f;  // without trailing spaces
    };

    std::vector<Run> Break(std::u32string_view paragraph) {
        runs_.assign(1, Run{});
        std::size_t i = 0;
        while (i < paragraph.size()) {
            std::size_t end = i;
            const bool space = IsSpace(paragraph[i]);
            while (end < paragraph.size() && IsSpace(paragraph[end]) == space) ++end;
            if (space) AddSpaces(paragraph.substr(i, end - i));
            else AddWord(paragraph.substr(i, end - i));
            i = end;
        }
        return std::move(runs_);
    }

private:
    float Advance(char32_t prev, char32_t cp) const {
        return font_.Advance(cp, size_) + (prev ? font_.Kerning(prev, cp, size_) : 0.0f);
    }
    float WordWidth(std::u32string_view word, char32_t prev) const {
        float w = 0.0f;
        for (char32_t cp : word) {
            w += Advance(prev, cp);
            prev = cp;
        }
        return w;
    }
    void AddSpaces(std::u32string_view spaces) {
        Run& run = runs_.back();
        if (run.glyphs.empty() && runs_.size() > 1) return;  // a wrapped line starts at its first word
        for (char32_t cp : spaces) Place(U' ', 0.0f, font_.Advance(cp == U'\t' ? U' ' : cp, size_));
    }
    void AddWord(std::u32string_view word) {
        const char32_t prev = Last();
        const float w = WordWidth(word, prev);
        if (wrap_ && pen_ + w > maxWidth_ && !runs_.back().glyphs.empty() && WordWidth(word, 0) <= maxWidth_)
            NewLine();
        char32_t before = Last();
        for (char32_t cp : word) {
            const float adv = Advance(before, cp);
            if (wrap_ && pen_ + adv > maxWidth_ && HasInk()) {  // a word too long for any line
                NewLine();
                before = 0;
            }
            Place(cp, before ? font_.Kerning(before, cp, size_) : 0.0f, font_.Advance(cp, size_));
            before = cp;
            runs_.back().width = pen_;
        }
    }
    void Place(char32_t cp, float kerning, float advance) {
        pen_ += kerning;
        runs_.back().glyphs.push_back(Placed{cp, pen_});
        pen_ += advance;
    }
    bool HasInk() const {
        const auto& g = runs_.back().glyphs;
        return std::any_of(g.begin(), g.end(), [](const Placed& p) { return !IsSpace(p.cp); });
    }
    char32_t Last() const {
        const auto& g = runs_.back().glyphs;
        return g.empty() || IsSpace(g.back().cp) ? 0 : g.back().cp;
    }
    void NewLine() {
        Run& run = runs_.back();
        while (!run.glyphs.empty() && IsSpace(run.glyphs.back().cp)) run.glyphs.pop_back();
        runs_.emplace_back();
        pen_ = 0.0f;
    }

    const Font& font_;
    float size_;
    float maxWidth_;
    bool wrap_;
    float pen_ = 0.0f;
    std::vector<Run> runs_;
};

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::u32string_view text, const TextSettings& s) {
    TextLayout out;
    const Font::VerticalMetrics vm = font.Metrics(s.fontSize);
    const float lineHeight = vm.lineHeight() * s.lineSpacing;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;

    std::vector<LineBreaker::Run> runs;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string_view::npos) end = text.size();
        std::u32string paragraph;
        for (char32_t c : text.substr(start, end - start))
            if (c != U'\r') paragraph += c;
        auto lines = LineBreaker(font, s.fontSize, s.extents.x, wrap).Break(paragraph);
        runs.insert(runs.end(), lines.begin(), lines.end());
        start = end + 1;
    }

    std::size_t count = runs.size();
    const float firstHeight = vm.ascent - vm.descent;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        const std::size_t fit = s.extents.y < firstHeight
                                    ? 0
                                    : 1 + static_cast<std::size_t>((s.extents.y - firstHeight) / lineHeight + 1e-4f);
        if (fit < count) out.truncated = true, count = fit;
    }
    if (count == 0) return out;
    out.height = firstHeight + static_cast<float>(count - 1) * lineHeight;

    const int column = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(s.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    float top = s.extents.y;
    if (row == 1) top = (s.extents.y + out.height) * 0.5f;
    if (row == 2) top = out.height;
    for (std::size_t i = 0; i < count; ++i) {
        const LineBreaker::Run& run = runs[i];
        Line line;
        line.first = out.glyphs.size();
        line.count = run.glyphs.size();
        line.width = run.width;
        line.baseline = top - vm.ascent - static_cast<float>(i) * lineHeight;
        const float x0 = column == 0 ? 0.0f : column == 1 ? (s.extents.x - run.width) * 0.5f : s.extents.x - run.width;
        for (const auto& g : run.glyphs)
            out.glyphs.push_back(Glyph{g.cp, Vec2(x0 + g.x, line.baseline), static_cast<int>(i)});
        out.width = std::max(out.width, run.width);
        out.lines.push_back(line);
    }
    return out;
}

float TextLayout::MeasureWidth(const Font& font, std::u32string_view text, float fontSize) {
    TextSettings s;
    s.fontSize = fontSize;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return Build(font, text, s).width;
}

}  // namespace pf

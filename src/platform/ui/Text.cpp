#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"
#include "platform/text/Utf8.h"

namespace pf {
namespace {
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.lineSpacing == b.lineSpacing && a.extents == b.extents;
}
}  // namespace

void Text::DescribeFields(FieldTable<Text>& t) {
    t.Inherit<Graphic>();
    t.Field("text", &Text::text_);
    t.Field("font", &Text::font_);
    t.Field("fontSize", &Text::fontSize_);
    t.Field("alignment", &Text::alignment_);
    t.Field("lineSpacing", &Text::lineSpacing_);
    t.Field("horizontalOverflow", &Text::horizontalOverflow_);
    t.Field("verticalOverflow", &Text::verticalOverflow_);
}

// The default font stays alive in the asset cache (or as the process-wide fallback).
Font* Text::resolvedFont() const { return font_ ? font_.get() : Font::Default().get(); }

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize_);
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.lineSpacing = lineSpacing_;
    if (UiRect* r = rectTransform()) s.extents = r->rect().size();
    return s;
}

const TextLayout& Text::layout() const {
    const Font* font = resolvedFont();
    const TextSettings settings = Settings();
    if (!cache_.valid || cache_.font != font || cache_.text != text_ || !SameSettings(cache_.settings, settings)) {
        cache_.layout = font ? TextLayout::Build(*font, DecodeUtf8(text_), settings) : TextLayout{};
        cache_.text = text_;
        cache_.font = font;
        cache_.settings = settings;
        cache_.valid = true;
    }
    return cache_.layout;
}

float Text::preferredWidth() const {
    const Font* font = resolvedFont();
    return font ? TextLayout::MeasureWidth(*font, DecodeUtf8(text_), static_cast<float>(fontSize_)) : 0.0f;
}

float Text::preferredHeight() const { return layout().height; }

void Text::Populate(UiDrawList& list, const UiDrawContext& context) {
    Font* font = resolvedFont();
    UiRect* r = rectTransform();
    if (!font || !r || text_.empty() || fontSize_ <= 0) return;
    const Color color = DrawnColor(context.alpha);
    if (color.a <= 0.0f) return;
    // Glyphs are drawn at the screen's pixel size so that they stay sharp on any screen.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * context.canvasScale)));
    const float unitsPerPixel = static_cast<float>(fontSize_) / static_cast<float>(pixelSize);
    GlyphAtlas& atlas = font->Atlas(pixelSize);
    const Vec2 corner = r->rect().min();
    const Mat4 toWorld = transform().localToWorld();
    auto world = [&](Vec2 p) {
        const Vec4 w = toWorld * Vec4(p, 0.0f, 1.0f);
        return Vec2(w.x, w.y);
    };
    for (const TextLayout::Glyph& g : layout().glyphs) {
        if (g.codepoint == U' ') continue;
        const GlyphAtlas::Glyph& glyph = atlas.Get(g.codepoint);
        if (glyph.size.x <= 0.0f) continue;
        const Vec2 low = corner + g.origin + glyph.offset * unitsPerPixel;
        const Vec2 high = low + glyph.size * unitsPerPixel;
        list.AddQuad({world(low), world(Vec2(low.x, high.y)), world(high), world(Vec2(high.x, low.y))}, glyph.uvMin,
                     glyph.uvMax, color, &atlas.page(glyph.page));
    }
}

}  // namespace pf

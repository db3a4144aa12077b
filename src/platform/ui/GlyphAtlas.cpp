/*
 * Packs glyph bitmaps into texture pages and remembers where each one went. Get answers from the
 * map and calls Place for a new code point; Place rasterises through the font, reserves a spot on
 * the newest page or a fresh one, copies the pixels and works out the texture coordinates. Earlier
 * pages are not tried again once a new one is opened.
 */
#include "platform/ui/GlyphAtlas.h"

#include "platform/log/Log.h"
#include "platform/ui/Font.h"

namespace pf {

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    // Blank and oversized glyphs are stored as well, with zero size, so they are not rasterised
    // again or logged twice.
    if (it == glyphs_.end()) it = glyphs_.emplace(codepoint, Place(codepoint)).first;
    return it->second;
}

GlyphAtlas::Page& GlyphAtlas::NewPage() {
    Page page;
    page.texture = std::make_shared<Texture>(kPageSize, kPageSize, TextureFormat::Alpha8);
    page.texture->filter = TextureFilter::Bilinear;
    page.texture->wrap = TextureWrap::Clamp;
    page.texture->mipmaps = false;  // mip levels would bleed neighbouring glyphs into each other
    pages_.push_back(std::move(page));
    return pages_.back();
}

bool GlyphAtlas::Reserve(Page& page, int width, int height, int& x, int& y) {
    constexpr int kPad = 1;
    // The glyph needs its width plus a pixel of padding. With the cursor at 500, a width of 12
    // gives 513, over 512, so a new shelf starts below the tallest glyph of this one.
    if (page.cursorX + width + kPad > kPageSize) {  // next shelf
        page.cursorX = kPad;
        page.cursorY += page.shelfHeight + kPad;
        page.shelfHeight = 0;
    }
    if (page.cursorY + height + kPad > kPageSize) return false;
    x = page.cursorX;
    y = page.cursorY;
    page.cursorX += width + kPad;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

GlyphAtlas::Glyph GlyphAtlas::Place(char32_t codepoint) {
    Glyph glyph;
    Font::Bitmap bitmap;
    if (!font_.Rasterize(codepoint, static_cast<float>(pixelSize_), bitmap)) return glyph;
    // One pixel of padding on either side. A bitmap that passes this test fits on an empty page,
    // so the Reserve after NewPage below cannot fail and its result is not checked.
    if (bitmap.width + 2 > kPageSize || bitmap.height + 2 > kPageSize) {
        Log::Error("Glyph " + std::to_string(static_cast<unsigned>(codepoint)) + " of " + font_.name() + " at " +
                   std::to_string(pixelSize_) + " px is larger than an atlas page; it is not drawn");
        return glyph;
    }
    int x = 0, y = 0;
    if (pages_.empty() || !Reserve(pages_.back(), bitmap.width, bitmap.height, x, y))
        Reserve(NewPage(), bitmap.width, bitmap.height, x, y);
    Page& page = pages_.back();
    std::vector<std::uint8_t>& pixels = page.texture->pixels();
    // The bitmap's rows run from the top; the page's from the bottom.
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* src = &bitmap.coverage[static_cast<std::size_t>(row * bitmap.width)];
        // Flips the rows: for a bitmap 10 high, row 0 lands on y + 9 and row 9 on y.
        const int destRow = y + (bitmap.height - 1 - row);
        std::copy(src, src + bitmap.width, &pixels[static_cast<std::size_t>(destRow * kPageSize + x)]);
    }
    page.texture->Apply();
    const float inv = 1.0f / static_cast<float>(kPageSize);
    glyph.page = static_cast<int>(pages_.size()) - 1;
    glyph.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y)) * inv;
    glyph.uvMax = Vec2(static_cast<float>(x + bitmap.width), static_cast<float>(y + bitmap.height)) * inv;
    // Turns the y-down top into a y-up bottom edge. A top of -12 with height 15 gives -3: the
    // glyph hangs three pixels below the baseline.
    glyph.offset = Vec2(static_cast<float>(bitmap.left), static_cast<float>(-(bitmap.top + bitmap.height)));
    glyph.size = Vec2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    return glyph;
}

}  // namespace pf

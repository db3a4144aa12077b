/*
 * Wraps stb_truetype: loads a font, answers metric queries and rasterises glyphs for the atlases.
 * Queries go from code point to glyph index to a value in font units, which is then scaled to the
 * requested size. The first two steps are cached in Impl, and since const methods fill those
 * caches without a lock, a font must not be queried from several threads at once.
 */
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/data/AssetCache.h"
#include "platform/log/Log.h"
#include "platform/ui/GlyphAtlas.h"

namespace pf {

struct Font::Impl {
    // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay
    // unchanged for as long as info is used.
    std::vector<std::uint8_t> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    mutable std::unordered_map<char32_t, int> glyphs;    // code point -> glyph index
    mutable std::unordered_map<int, int> advances;       // glyph index -> advance in font units

    int Glyph(char32_t cp) const {
        auto it = glyphs.find(cp);
        if (it != glyphs.end()) return it->second;
        // A code point the font lacks gives index 0, the font's missing-glyph shape. That answer
        // is cached too, and HasGlyph tests for it.
        const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        glyphs.emplace(cp, g);
        return g;
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::string name) : impl_(std::move(impl)), name_(std::move(name)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromData(std::vector<std::uint8_t> data, const std::string& name) {
    auto impl = std::make_unique<Impl>();
    // Moved into Impl before the font is initialised, so the pointer that info keeps refers to the
    // buffer's final home.
    impl->data = std::move(data);
    const unsigned char* bytes = impl->data.data();
    // Empty data takes the same error path as an unrecognised format, without stb_truetype reading
    // from it.
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, bytes, offset)) {
        Log::Error("Font " + name + " is not a TrueType font");
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    return std::shared_ptr<Font>(new Font(std::move(impl), name));
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Font file " + file.string() + " cannot be read");
        return nullptr;
    }
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromData(std::move(data), file.filename().string());
}

// Pixels per font unit. In a font with 2048 units to the em, size 16 gives 16 / 2048 = 0.0078125,
// so an advance of 1024 units becomes 8.
float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&impl_->info, size); }

bool Font::HasGlyph(char32_t codepoint) const { return impl_->Glyph(codepoint) != 0; }

Font::VerticalMetrics Font::Metrics(float size) const {
    const float s = Scale(size);
    return {impl_->ascent * s, impl_->descent * s, impl_->lineGap * s};
}

float Font::Advance(char32_t codepoint, float size) const {
    const int g = impl_->Glyph(codepoint);
    auto it = impl_->advances.find(g);
    if (it == impl_->advances.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, g, &advance, &bearing);
        // Kept in font units, so one entry serves every size.
        it = impl_->advances.emplace(g, advance).first;
    }
    return static_cast<float>(it->second) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    const int k = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->Glyph(left), impl_->Glyph(right));
    return static_cast<float>(k) * Scale(size);
}

bool Font::Rasterize(char32_t codepoint, float pixelSize, Bitmap& out) const {
    const int g = impl_->Glyph(codepoint);
    const float s = Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y down, so y0 is negative for a glyph that rises above
    // the baseline.
    stbtt_GetGlyphBitmapBox(&impl_->info, g, s, s, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    out.coverage.assign(static_cast<std::size_t>(std::max(0, out.width * out.height)), 0);
    // A glyph without an outline, such as the space, has an empty box. False means there is
    // nothing to draw, not that the font failed.
    if (out.width <= 0 || out.height <= 0) return false;
    stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, s, s, g);
    return true;
}

GlyphAtlas& Font::Atlas(int pixelSize) {
    auto& slot = atlases_[pixelSize];
    // The map holds pointers, so a returned atlas stays where it is when other sizes are added.
    // The atlas refers back to this font and is owned by it.
    if (!slot) slot = std::make_unique<GlyphAtlas>(*this, pixelSize);
    return *slot;
}

std::shared_ptr<Font> Font::Default() {
    static bool missing = false;  // a machine without the font says so once, not on every text
    if (missing) return nullptr;
    AssetCache& assets = AssetCache::Current();
    if (assets.HasLoader<Font>()) {
        auto font = assets.Load<Font>(kDefaultPath);
        missing = !font;
        return font;
    }
    // No UI service set up the asset loaders (a test of game code): read the system's copy once.
    static std::shared_ptr<Font> fallback = [] {
        auto font = FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        // Gives the fallback the same asset path that a load through the cache asks for.
        if (font) font->SetAssetPath(kDefaultPath);
        return font;
    }();
    // The static fallback is built once, so a failed read is final for the process and later calls
    // return early.
    missing = !fallback;
    return fallback;
}

}  // namespace pf

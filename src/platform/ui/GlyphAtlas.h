#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace pf {

class Font;

// The glyphs of one font at one pixel size, drawn into square coverage textures (Alpha8) on
// first use: shelf packing with a pixel of padding, rows from the bottom as in every texture.
// A page's texture version goes up when glyphs are added, so the renderer uploads it again.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;

    struct Glyph {
        int page = 0;
        Vec2 uvMin{0.0f}, uvMax{0.0f};
        Vec2 offset{0.0f};  // from the pen on the baseline to the bitmap's bottom-left, pixels, y up
        Vec2 size{0.0f};    // pixels; zero for blank glyphs such as the space
    };

    GlyphAtlas(const Font& font, int pixelSize);

    const Glyph& Get(char32_t codepoint);
    int pixelSize() const { return pixelSize_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Texture& page(int index) const { return *pages_[static_cast<std::size_t>(index)].texture; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int cursorX = 1, cursorY = 1, shelfHeight = 0;
    };

    Glyph Place(char32_t codepoint);
    static bool Reserve(Page& page, int width, int height, int& x, int& y);
    Page& NewPage();

    const Font& font_;
    int pixelSize_;
    std::vector<Page> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace pf

#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Asset.h"

namespace pf {

class GlyphAtlas;

// A TrueType font (stb_truetype underneath). Sizes are em sizes in UI units. Metrics need no
// drawing; the glyph atlases (one per pixel size) are made when text is drawn.
class Font : public Asset {
public:
    struct VerticalMetrics {
        float ascent = 0.0f;   // above the baseline, positive
        float descent = 0.0f;  // below the baseline, negative
        float lineGap = 0.0f;
        float lineHeight() const { return ascent - descent + lineGap; }
    };
    // A glyph's coverage bitmap, rows from the top; the box is relative to the pen on the
    // baseline, y down (as the font rasteriser gives it).
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // top is negative above the baseline
        std::vector<std::uint8_t> coverage;
    };

    // nullptr (logged) when the file is missing or not a font.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Font> FromData(std::vector<std::uint8_t> data, const std::string& name);
    // The game's default text font (DejaVu Sans), through the asset cache when it can load
    // fonts; nullptr (logged once) when the machine has no such font.
    static std::shared_ptr<Font> Default();
    static constexpr const char* kDefaultPath = "fonts/DejaVuSans.ttf";

    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    bool HasGlyph(char32_t codepoint) const;
    VerticalMetrics Metrics(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool Rasterize(char32_t codepoint, float pixelSize, Bitmap& out) const;

    // The atlas of glyphs drawn at a whole pixel size.
    GlyphAtlas& Atlas(int pixelSize);

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string name);
    float Scale(float size) const;

    std::unique_ptr<Impl> impl_;
    std::string name_;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace pf

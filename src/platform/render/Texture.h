#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/math/Vec.h"
#include "platform/render/GpuResource.h"

namespace pf {

enum class TextureFormat { RGBA8, Alpha8 };
enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

// A picture in memory, drawn by the backend. Rows are stored bottom row first, so texture
// coordinate v = 0 is the bottom of the picture (files are flipped when read). RGBA8 holds four
// bytes a pixel; Alpha8 one byte of coverage (drawn as white with that alpha: font atlases).
// After changing pixels, call Apply() so the backend uploads them again.
class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    // A picture that knows its size but keeps no pixels: a headless run never draws one.
    static std::shared_ptr<Texture> WithoutPixels(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    IVec2 size() const { return {width_, height_}; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }

    void Resize(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // Both do nothing (read transparent black) on a picture without pixels.
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void Fill(const Color& c);
    void Apply() { ++version_; }
    std::uint32_t version() const { return version_; }
    // The average of the pixels (what the texture looks like from far off: its smallest mip);
    // false for a picture without pixels. Worked out once per version.
    bool MeanColor(Color& out) const;

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;

    // The stand-in for an asset that could not be found (drawn magenta).
    bool isMissing() const { return missing_; }
    void MarkMissing() { missing_ = true; }
    virtual bool isRenderTarget() const { return false; }

    GpuSlot& gpu() const { return gpu_; }

protected:
    // A size with no pixels in memory (render targets).
    void SetSizeWithoutPixels(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA8;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t version_ = 1;
    bool missing_ = false;
    mutable GpuSlot gpu_;
    mutable Color mean_{1.0f};
    mutable std::uint32_t meanVersion_ = 0;
};

// A texture a camera draws into (the security feed on the tablet). It has no pixels in memory;
// the backend keeps the picture. Authored as a .json file: {"width": 512, "height": 384}.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    bool isRenderTarget() const override { return true; }
    // Bumped by the backend each time a camera has drawn into it.
    std::uint32_t framesDrawn = 0;
};

}  // namespace pf

/*
 * Stores pixels as bytes, row after row, and converts them to and from float colours. A version
 * number marks changes: resizing, filling and Apply raise it, and the cached mean colour is
 * recomputed when its own number falls behind. A picture may have a size but an empty array, so
 * the pixel methods test for that before indexing.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, TextureFormat format) { Resize(width, height, format); }

void Texture::Resize(int width, int height, TextureFormat format) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    format_ = format;
    // bytesPerPixel() reads format_, so the format must be set first. The cast makes the product
    // size_t, beyond the range of int.
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
    Apply();
}

std::shared_ptr<Texture> Texture::WithoutPixels(int width, int height) {
    auto tex = std::make_shared<Texture>();
    tex->SetSizeWithoutPixels(width, height);
    return tex;
}

void Texture::SetSizeWithoutPixels(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.clear();
    Apply();
}

// Does not raise the version, so a caller can write many pixels and call Apply() once.
void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    // In a four-byte picture 4 pixels wide, (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
    if (format_ == TextureFormat::Alpha8) {
        pixels_[i] = ToByte(c.a);
        return;
    }
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

bool Texture::MeanColor(Color& out) const {
    if (pixels_.empty()) return false;
    // The version starts at 1 and meanVersion_ at 0, so the first call computes.
    if (meanVersion_ != version_) {
        double sum[4] = {0, 0, 0, 0};
        const int channels = bytesPerPixel();
        for (std::size_t i = 0; i < pixels_.size(); i += channels)
            for (int c = 0; c < channels; ++c) sum[c] += pixels_[i + c];
        const double n = static_cast<double>(pixels_.size() / channels) * 255.0;
        // Coverage only is white with that alpha (as it is drawn).
        mean_ = channels == 4 ? Color(static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                                      static_cast<float>(sum[2] / n), static_cast<float>(sum[3] / n))
                              : Color(1.0f, 1.0f, 1.0f, static_cast<float>(sum[0] / n));
        meanVersion_ = version_;
    }
    out = mean_;
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color(0.0f);
    // Coordinates outside read the nearest edge pixel, whereas SetPixel drops them.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
    if (format_ == TextureFormat::Alpha8) return Color(1.0f, 1.0f, 1.0f, pixels_[i] / 255.0f);
    return Color(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    Apply();
}

RenderTexture::RenderTexture(int width, int height) {
    SetSizeWithoutPixels(width, height);
    mipmaps = false;
    wrap = TextureWrap::Clamp;
}

}  // namespace pf

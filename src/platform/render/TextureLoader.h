#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace pf {

class AssetCache;

// Whether loaded pictures keep their pixels: a headless run draws nothing and needs only their
// sizes (a sprite's size lays out the HUD), so it saves the decoding and the memory.
enum class TexturePixels { Kept, SizeOnly };

// Reads textures for the asset cache:
//   "gen/wood"            a generated texture with its default colours (see TextureGenerator)
//   "textures/oak.json"   {"generator": "wood", "colorA": "#6b4a2f", "scale": 2, "seed": 4,
//                          "filter": "point"|"bilinear", "wrap": "repeat"|"clamp", "mipmaps": true}
//                          or {"image": "textures/sign.png", ...the same options}
//   "textures/sign.png"   a small committed picture (PNG, JPEG, TGA, BMP)
// A texture that cannot be read is replaced by the magenta stand-in, with an error naming it.
class TextureLoader {
public:
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file, const std::string& relativePath,
                                         TexturePixels pixels = TexturePixels::Kept);
    // Decodes an image file (rows flipped so that v = 0 is the bottom); nullptr when unreadable.
    static std::shared_ptr<Texture> ReadImage(const std::filesystem::path& file, std::string& error);
    // Only the image file's size (a picture without pixels); nullptr when unreadable.
    static std::shared_ptr<Texture> ReadImageSize(const std::filesystem::path& file, std::string& error);
    // The same for an image file's bytes in memory (a model's embedded picture).
    static std::shared_ptr<Texture> DecodeImage(const std::uint8_t* bytes, std::size_t size, std::string& error);
    // Render targets: "textures/tablet-feed.json" = {"renderTarget": true, "width": 512,
    // "height": 384}; asked for as a Texture or as a RenderTexture, a path gives one picture.
    static std::shared_ptr<RenderTexture> LoadRenderTexture(const std::filesystem::path& file,
                                                            const std::string& relativePath);
    static void Register(AssetCache& assets, TexturePixels pixels = TexturePixels::Kept);

private:
    static std::shared_ptr<RenderTexture> MakeRenderTexture(const std::filesystem::path& file,
                                                            const std::string& relativePath);
};

}  // namespace pf

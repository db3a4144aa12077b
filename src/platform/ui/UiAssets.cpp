/*
 * Registers the font and sprite loaders with an asset cache. A font is tried at its own path and
 * then by file name in the system folders, and the same search is repeated for the default font
 * before giving up. A sprite is built on the texture that the same cache loads for its path.
 */
#include "platform/ui/UiAssets.h"

#include <array>

#include "platform/data/AssetCache.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

const std::array<fs::path, 3> kSystemFontFolders = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype",
    "/usr/local/share/fonts",
};

std::shared_ptr<Font> FindFont(const fs::path& file) {
    // The error-code overload makes a missing or unreadable folder count as "not found" instead of
    // throwing.
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return Font::FromFile(file);
    for (const fs::path& folder : kSystemFontFolders)
        if (fs::is_regular_file(folder / file.filename(), ec)) return Font::FromFile(folder / file.filename());
    return nullptr;
}

std::shared_ptr<Asset> LoadFont(const fs::path& file, const std::string& relative) {
    if (auto font = FindFont(file)) return font;
    // The default font's file name is put in the requested font's folder; when that gives the same
    // path, the search has already failed and is not repeated.
    const fs::path fallback = fs::path(file).replace_filename(fs::path(Font::kDefaultPath).filename());
    if (fallback != file)
        if (auto font = FindFont(fallback)) {
            Log::Error("Font " + relative + " is not installed; texts use " + Font::kDefaultPath + " instead");
            return font;
        }
    Log::Error("Font " + relative + " is not installed, nor is " + Font::kDefaultPath +
               " (install fonts-dejavu-core)");
    return nullptr;
}

// A sprite shares the texture of the same path (the texture loader logs a missing picture and
// hands out the magenta stand-in).
std::shared_ptr<Asset> LoadSprite(AssetCache& assets, const std::string& relative) {
    auto texture = assets.Load<Texture>(relative);
    if (!texture) return nullptr;
    return Sprite::FromTexture(std::move(texture));
}

}  // namespace

void RegisterUiAssetLoaders(AssetCache& assets) {
    if (!assets.HasLoader<Texture>()) RenderSystem::RegisterAssetLoaders(assets);
    assets.RegisterLoader<Font>(&LoadFont);
    assets.RegisterLoader<Sprite>(
        [&assets](const fs::path&, const std::string& relative) { return LoadSprite(assets, relative); });
}

}  // namespace pf

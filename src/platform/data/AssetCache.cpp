/*
 * Finds assets by type and path together, running the type's registered loader on a miss, and
 * holds the pointer to the current cache.
 */
#include "platform/data/AssetCache.h"

#include "platform/log/Log.h"

namespace pf {
namespace {
AssetCache gFallbackAssets;
AssetCache* gCurrentAssets = &gFallbackAssets;
}  // namespace

AssetCache& AssetCache::Current() { return *gCurrentAssets; }
// Null goes back to the fallback, so the pointer Current dereferences is never null.
void AssetCache::SetCurrent(AssetCache* cache) { gCurrentAssets = cache ? cache : &gFallbackAssets; }

std::shared_ptr<Asset> AssetCache::LoadByType(std::type_index type, const std::string& path) {
    auto key = std::make_pair(type, path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        Log::Error("No loader for assets of type " + std::string(type.name()) + " (asked for '" + path + "')");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = loader->second(root_ / path, path);
    // A failed load is not cached, so the next request runs the loader again.
    if (!asset) return nullptr;
    asset->SetAssetPath(path);
    cache_[key] = asset;
    return asset;
}

}  // namespace pf

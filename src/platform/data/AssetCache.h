#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/data/Asset.h"

namespace pf {

// Loads assets by path (relative to the assets folder) through loaders that the engine services
// register per asset type, and keeps one shared instance per path.
class AssetCache {
public:
    // Returns the asset, or nullptr after logging why (a loader may instead return a visible
    // placeholder, as textures do).
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                       const std::string& relativePath)>;

    explicit AssetCache(std::filesystem::path root = {}) : root_(std::move(root)) {}
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    template <class T>
    void RegisterLoader(Loader loader) {
        loaders_[std::type_index(typeid(T))] = std::move(loader);
    }
    template <class T>
    bool HasLoader() const {
        return loaders_.count(std::type_index(typeid(T))) != 0;
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadByType(std::type_index(typeid(T)), path));
    }
    // Puts an asset made in code under a path, so data can refer to it.
    template <class T>
    void Put(const std::string& path, std::shared_ptr<T> asset) {
        asset->SetAssetPath(path);
        cache_[{std::type_index(typeid(T)), path}] = std::move(asset);
    }
    void Clear() { cache_.clear(); }

    std::shared_ptr<Asset> LoadByType(std::type_index type, const std::string& path);

    static AssetCache& Current();
    static void SetCurrent(AssetCache* cache);

private:
    std::filesystem::path root_;
    std::map<std::type_index, Loader> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache_;
};

}  // namespace pf

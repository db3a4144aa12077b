#pragma once
#include <string>

namespace pf {

// Base of every loadable asset (sound clips, textures, materials, meshes, fonts, templates).
// Assets are shared: the AssetCache hands out one instance per path.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& assetPath() const { return path_; }
    void SetAssetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;  // relative to the assets folder
};

}  // namespace pf

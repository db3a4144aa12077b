#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Material.h"

namespace pf {

class AssetCache;

// Reads assets/materials/<name>.json (see Material). A material that cannot be read becomes a
// magenta stand-in, with an error naming the file and the problem.
class MaterialLoader {
public:
    static std::shared_ptr<Material> Load(const std::filesystem::path& file, const std::string& relativePath);
    static void Register(AssetCache& assets);
};

}  // namespace pf

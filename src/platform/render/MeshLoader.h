#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace pf {

class AssetCache;

// Reads meshes for the asset cache: the built-in solids by name ("box", "plane", "quad",
// "sphere", "cylinder", "capsule") and Wavefront OBJ files ("meshes/book.obj"; each `usemtl`
// starts a submesh). OBJ files come from right-handed tools, so Z is mirrored on load. A mesh
// that cannot be read becomes a box marked missing (drawn magenta), with an error naming it.
class MeshLoader {
public:
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& file, const std::string& relativePath);
    // Parses OBJ text; false with the reason (and the line) when it is malformed.
    static bool ParseObj(const std::string& text, Mesh& out, std::string& error);
    static void Register(AssetCache& assets);
};

}  // namespace pf

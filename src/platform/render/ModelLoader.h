#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Model.h"

namespace pf {

class AssetCache;

// Reads glTF 2.0 models ("models/ruveva.glb") for the asset cache: meshes (triangulated, with
// normals and UVs), the node hierarchy, base colours and base colour textures (embedded, or a
// picture beside the file) as "lit" materials, and rigid node animations as clips.
//
// glTF is right-handed with the model's front along +Z; the engine is left-handed, so X is
// mirrored: the front stays +Z and the model's right hand ends at +X. A mirror turns the winding
// over, so two corners of each triangle are swapped to keep the outside the front.
//
// A file that cannot be read becomes the magenta stand-in (Model::MissingStandIn), with an error
// naming the file and the reason. The loader also answers for the file's clip set, so data can
// name a clip as "models/ruveva.glb#walk".
class ModelLoader {
public:
    static std::shared_ptr<Model> Load(const std::filesystem::path& file, const std::string& relativePath,
                                       AssetCache& assets);
    static void Register(AssetCache& assets);
};

}  // namespace pf

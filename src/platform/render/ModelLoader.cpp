#include "platform/render/ModelLoader.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/data/AssetCache.h"
#include "platform/log/Log.h"
#include "platform/render/ModelAnimationReader.h"
#include "platform/render/TextureLoader.h"

namespace pf {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 64u << 20;  // a prop is kilobytes; refuse what cannot be one

// glTF's right-handed axes to the engine's: X mirrored.
Vec3 Mirror(const aiVector3D& v) { return {-v.x, v.y, v.z}; }
// Mirroring X keeps turns about X and reverses those about Y and Z: 90 degrees about Y, (0.707, 0,
// 0.707, 0) with w first, becomes (0.707, 0, -0.707, 0), which is -90.
Quat Mirror(const aiQuaternion& q) { return glm::normalize(Quat(q.w, q.x, -q.y, -q.z)); }

// glTF colour factors are linear, so they are encoded with the sRGB curve here: 0.5 becomes about
// 0.735. The clamp also keeps a negative value out of the power.
float ToSrgb(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

class SceneReader {
public:
    // Keeps references only, so the scene, the name and the cache must outlive the reader.
    SceneReader(const aiScene& scene, const std::string& name, AssetCache& assets)
        : scene_(scene), name_(name), assets_(assets) {}

    std::shared_ptr<Model> Read() {
        auto model = std::make_shared<Model>();
        // Materials come first and each scene material takes one slot, so a mesh's mMaterialIndex
        // indexes materials_ directly.
        for (unsigned i = 0; i < scene_.mNumMaterials; ++i) materials_.push_back(ReadMaterial(*scene_.mMaterials[i]));
        const aiNode& root = *scene_.mRootNode;
        // The file's root stands for the instance itself unless it carries something of its own.
        if (IsPlainRoot(root)) {
            for (unsigned c = 0; c < root.mNumChildren; ++c) AddNode(*root.mChildren[c], -1, *model, 0);
        } else {
            AddNode(root, -1, *model, 0);
        }
        // Runs once the nodes are in the model, so the reader can see their names and indices.
        ModelAnimationReader::Read(scene_, *model, name_);
        return model;
    }

private:
    // Dropping a root that has a mesh or a transform would lose it, and dropping one that an
    // animation channel names would leave that channel without its node.
    bool IsPlainRoot(const aiNode& root) const {
        if (root.mNumMeshes != 0 || !root.mTransformation.IsIdentity()) return false;
        for (unsigned a = 0; a < scene_.mNumAnimations; ++a)
            for (unsigned c = 0; c < scene_.mAnimations[a]->mNumChannels; ++c)
                if (scene_.mAnimations[a]->mChannels[c]->mNodeName == root.mName) return false;
        return true;
    }

    // Appends the node before visiting its children, so a parent's index is smaller than its
    // children's. ModelInstance::Build relies on that order.
    void AddNode(const aiNode& node, int parent, Model& model, int depth) {
        // Bounds the recursion, whose depth comes from the file. Only the branch below this point
        // is cut; its shallower siblings are still read.
        if (depth > 64) {
            Log::Error("Model '" + name_ + "': the node hierarchy is deeper than 64; the rest is left out");
            return;
        }
        ModelNode out;
        // An unnamed node is called after its own index: the eighth node added becomes Node7.
        out.name = node.mName.length > 0 ? node.mName.C_Str() : "Node" + std::to_string(model.nodes.size());
        out.parent = parent;
        aiVector3D scale, position;
        aiQuaternion rotation;
        node.mTransformation.Decompose(scale, rotation, position);
        out.position = Mirror(position);
        out.rotation = Mirror(rotation);
        // Scale needs no mirroring, as lengths along the axes are the same on both sides.
        out.scale = Vec3(scale.x, scale.y, scale.z);
        ReadMeshes(node, out);
        model.nodes.push_back(std::move(out));
        // An index is passed down instead of a reference, because adding children can reallocate
        // model.nodes.
        const int self = static_cast<int>(model.nodes.size() - 1);
        for (unsigned c = 0; c < node.mNumChildren; ++c) AddNode(*node.mChildren[c], self, model, depth + 1);
    }

    // A node's meshes (one per glTF primitive) become the submeshes of one mesh.
    void ReadMeshes(const aiNode& node, ModelNode& out) {
        auto mesh = std::make_shared<Mesh>();
        for (unsigned m = 0; m < node.mNumMeshes; ++m) {
            if (node.mMeshes[m] >= scene_.mNumMeshes) continue;
            const aiMesh& src = *scene_.mMeshes[node.mMeshes[m]];
            if (!(src.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || !src.HasFaces()) continue;
            // Source indices count from 0 in each primitive, so base moves them past the vertices
            // already in the shared mesh: after 24 vertices, corner 0 becomes 24.
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            const auto firstIndex = static_cast<std::uint32_t>(mesh->indices.size());
            for (unsigned v = 0; v < src.mNumVertices; ++v) {
                Vertex vertex;
                vertex.position = Mirror(src.mVertices[v]);
                if (src.HasNormals()) vertex.normal = Mirror(src.mNormals[v]);
                if (src.HasTextureCoords(0)) vertex.uv = Vec2(src.mTextureCoords[0][v].x, src.mTextureCoords[0][v].y);
                mesh->vertices.push_back(vertex);
            }
            for (unsigned f = 0; f < src.mNumFaces; ++f) {
                const aiFace& face = src.mFaces[f];
                if (face.mNumIndices != 3) continue;
                bool inRange = true;
                // The test uses the source's own vertex count. Once base is added, a bad index
                // could land on another primitive's vertices and go unnoticed.
                for (unsigned k = 0; k < 3; ++k) inRange = inRange && face.mIndices[k] < src.mNumVertices;
                if (!inRange) continue;
                // The mirror turns the winding over; swapping two corners turns it back.
                mesh->indices.insert(mesh->indices.end(),
                                     {base + face.mIndices[0], base + face.mIndices[2], base + face.mIndices[1]});
            }
            const auto count = static_cast<std::uint32_t>(mesh->indices.size()) - firstIndex;
            // Leaves before anything is pushed below, so submeshes, materials and materialNames
            // stay in step by index. Vertices already added stay, and later primitives still line
            // up because base is taken from the vertex count.
            if (count == 0) continue;
            mesh->submeshes.push_back({firstIndex, count});
            const bool known = src.mMaterialIndex < materials_.size();
            out.materials.push_back(known ? materials_[src.mMaterialIndex] : std::make_shared<Material>("lit"));
            out.materialNames.push_back(known ? scene_.mMaterials[src.mMaterialIndex]->GetName().C_Str() : "");
        }
        // Without triangles out.mesh stays null, and ModelInstance::Build makes the child object
        // but no renderer.
        if (mesh->indices.empty()) return;
        // A lone submesh spans the whole index list, so it says nothing the mesh does not. The
        // node's single material stays.
        if (mesh->submeshes.size() == 1) mesh->submeshes.clear();
        mesh->Apply();
        out.mesh = std::move(mesh);
    }

    std::shared_ptr<Material> ReadMaterial(const aiMaterial& src) {
        auto material = std::make_shared<Material>("lit");
        aiColor4D colour(1.0f, 1.0f, 1.0f, 1.0f);
        // Diffuse is tried only when there is no base colour; with neither, the colour stays
        // white. Alpha is not light, so it skips the sRGB curve below.
        if (src.Get(AI_MATKEY_BASE_COLOR, colour) != aiReturn_SUCCESS) src.Get(AI_MATKEY_COLOR_DIFFUSE, colour);
        material->SetColor("_Color", Color(ToSrgb(colour.r), ToSrgb(colour.g), ToSrgb(colour.b), colour.a));
        aiString path;
        if (src.GetTexture(aiTextureType_BASE_COLOR, 0, &path) == aiReturn_SUCCESS ||
            src.GetTexture(aiTextureType_DIFFUSE, 0, &path) == aiReturn_SUCCESS) {
            // A texture that cannot be read leaves the material with its colour alone.
            if (auto texture = ReadTexture(path.C_Str())) material->SetTexture("_MainTex", texture);
        }
        return material;
    }

    std::shared_ptr<Texture> ReadTexture(const std::string& path) {
        if (const aiTexture* embedded = scene_.GetEmbeddedTexture(path.c_str())) return ReadEmbedded(*embedded, path);
        // A picture beside the model file, through the cache (so it is read once).
        const std::string folder = std::filesystem::path(name_).parent_path().generic_string();
        // The path is relative to the model: "wood.png" in "models/door.glb" is looked up as
        // "models/wood.png".
        const std::string beside = folder.empty() ? path : folder + "/" + path;
        // Keeps the lookup within the model's folder. Any ".." in the path is refused, even inside
        // a file name.
        if (path.find("..") != std::string::npos || std::filesystem::path(path).is_absolute()) {
            Log::Error("Model '" + name_ + "': the texture '" + path + "' is outside the model's folder; left out");
            return nullptr;
        }
        return assets_.Load<Texture>(beside);
    }

    std::shared_ptr<Texture> ReadEmbedded(const aiTexture& t, const std::string& path) {
        std::string error;
        std::shared_ptr<Texture> texture;
        // In Assimp a height of 0 marks a compressed image, with mWidth as its length in bytes;
        // otherwise pcData holds raw texels. The size limits keep the int casts and the texel
        // index in range.
        if (t.mHeight == 0) {
            texture = TextureLoader::DecodeImage(reinterpret_cast<const std::uint8_t*>(t.pcData), t.mWidth, error);
        } else if (t.mWidth > 0 && t.mWidth <= 8192 && t.mHeight <= 8192) {
            texture = std::make_shared<Texture>(static_cast<int>(t.mWidth), static_cast<int>(t.mHeight));
            for (unsigned y = 0; y < t.mHeight; ++y)
                for (unsigned x = 0; x < t.mWidth; ++x) {
                    const aiTexel& p = t.pcData[y * t.mWidth + x];
                    // Rows are flipped: in a picture 4 high, source row 0 is written to row 3.
                    texture->SetPixel(static_cast<int>(x), static_cast<int>(t.mHeight - 1 - y),
                                      Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f));
                }
            texture->Apply();
        } else {
            error = "its size is out of range";
        }
        if (!texture) Log::Error("Model '" + name_ + "': the embedded texture " + path + " cannot be read (" + error + ")");
        return texture;
    }

    const aiScene& scene_;
    const std::string& name_;
    AssetCache& assets_;
    std::vector<std::shared_ptr<Material>> materials_;
};

// The binary container's header, checked before the importer trusts its lengths (a lying chunk
// length would have it allocate gigabytes). Empty when sound, else the reason.
std::string CheckGlbHeader(const std::filesystem::path& file, std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    // Twenty bytes hold the 12-byte file header and the first chunk's length and type.
    unsigned char h[20] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return "the file is too short for a glTF binary";
    auto word = [&h](int at) {
        // glTF stores words little-endian; building them from bytes gives the same value on any
        // host. The casts come first so the top byte is not shifted into a sign bit.
        return std::uint32_t(h[at]) | std::uint32_t(h[at + 1]) << 8 | std::uint32_t(h[at + 2]) << 16 |
               std::uint32_t(h[at + 3]) << 24;
    };
    if (std::memcmp(h, "glTF", 4) != 0) return "the file does not start as a glTF binary";
    if (word(4) != 2) return "only glTF version 2 can be read";
    if (word(8) != size) return "the header's length does not match the file's";
    // The sum is widened first: a chunk length of 0xFFFFFFFF plus 20 would wrap to 19 in 32 bits
    // and pass.
    if (std::uintmax_t(word(12)) + 20 > size || std::memcmp(h + 16, "JSON", 4) != 0) return "the JSON chunk is damaged";
    return {};
}

std::shared_ptr<Model> Missing(const std::string& name, const std::string& why) {
    Log::Error("Missing model '" + name + "': " + why + "; drawing a magenta box");
    return Model::MissingStandIn();
}

}  // namespace

std::shared_ptr<Model> ModelLoader::Load(const std::filesystem::path& file, const std::string& name, AssetCache& assets) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Missing(name, "no file " + file.string());
    const std::string ext = file.extension().string();
    if (ext != ".glb" && ext != ".gltf") return Missing(name, "only glTF models (.glb, .gltf) can be read");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return Missing(name, "the file is larger than 64 MB");
    // Only the binary form has this header; a .gltf file is JSON text and goes straight to the
    // importer.
    if (ext == ".glb")
        if (const std::string why = CheckGlbHeader(file, size); !why.empty()) return Missing(name, file.string() + ": " + why);

    // The importer owns the scene and frees it when Load returns, so the model may keep no
    // pointers into it.
    Assimp::Importer importer;
    // Works with aiProcess_SortByPType below, which splits mixed meshes by primitive type; the
    // point and line parts are then removed.
    importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    const aiScene* scene = importer.ReadFile(file.string(), aiProcess_Triangulate | aiProcess_GenNormals |
                                                                aiProcess_SortByPType | aiProcess_ValidateDataStructure);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
        return Missing(name, std::string("cannot read ") + file.string() + " (" + importer.GetErrorString() + ")");
    auto model = SceneReader(*scene, name, assets).Read();
    // A file that imports well but has nothing to draw would be invisible, so it counts as missing
    // too.
    if (model->triangleCount() == 0) return Missing(name, file.string() + " holds no triangles");
    return model;
}

void ModelLoader::Register(AssetCache& assets) {
    // The cache is captured by reference because reading a model may load textures through it, so
    // it must outlive its loaders.
    assets.RegisterLoader<Model>([&assets](const std::filesystem::path& file, const std::string& name) {
        return std::static_pointer_cast<Asset>(Load(file, name, assets));
    });
    // "models/x.glb#walk" asks for the clip set of "models/x.glb": the model's own.
    assets.RegisterLoader<AnimationClipSet>([&assets](const std::filesystem::path&, const std::string& name) {
        // Going through the cache lets the clip set come from the same Model that is drawn.
        auto model = assets.Load<Model>(name);
        return std::static_pointer_cast<Asset>(model ? model->clips : nullptr);
    });
}

}  // namespace pf

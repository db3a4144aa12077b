#include "platform/render/TextureLoader.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/data/AssetCache.h"
#include "platform/data/FieldTable.h"
#include "platform/log/Log.h"
#include "platform/render/TextureGenerator.h"

namespace pf {
namespace {

std::shared_ptr<Texture> MissingTexture(const std::string& name, const std::string& why) {
    Log::Error("Missing texture '" + name + "': " + why + "; drawing it magenta");
    return TextureGenerator::Missing();
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// non-ASCII byte would give where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsImageFile(const std::filesystem::path& file) {
    const std::string ext = Lower(file.extension().string());
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".tga" || ext == ".bmp";
}

// "filter", "wrap" and "mipmaps" of a descriptor; false (with the reason) on a bad value.
bool ApplyOptions(const DataNode& root, Texture& tex, std::string& error) {
    if (DataNode f = root.get("filter"); f.valid()) {
        // A value of the wrong type becomes an empty string, so it fails the same check as an
        // unknown word. A missing key skips the block and leaves the texture's own setting alone.
        const std::string v = f.isString() ? f.asString() : "";
        if (v != "point" && v != "bilinear") return error = "\"filter\" must be \"point\" or \"bilinear\"", false;
        tex.filter = v == "point" ? TextureFilter::Point : TextureFilter::Bilinear;
    }
    if (DataNode w = root.get("wrap"); w.valid()) {
        const std::string v = w.isString() ? w.asString() : "";
        if (v != "repeat" && v != "clamp") return error = "\"wrap\" must be \"repeat\" or \"clamp\"", false;
        tex.wrap = v == "repeat" ? TextureWrap::Repeat : TextureWrap::Clamp;
    }
    if (DataNode m = root.get("mipmaps"); m.valid()) {
        if (!m.isBool()) return error = "\"mipmaps\" must be true or false", false;
        tex.mipmaps = m.asBool();
    }
    return true;
}

std::string JoinErrors(const LoadContext& ctx) {
    std::string all;
    for (const auto& e : ctx.errors()) all += (all.empty() ? "" : "; ") + e;
    return all;
}

// Tries renderTarget first, then image, then the generator fields, so a descriptor with both an
// image and a generator uses the image.
std::shared_ptr<Texture> LoadDescriptor(const std::filesystem::path& file, const std::string& name,
                                        TexturePixels pixels) {
    const bool kept = pixels == TexturePixels::Kept;
    DataDocument doc;
    std::string error;
    if (!doc.ParseFile(file.string(), error)) return MissingTexture(name, error);
    const DataNode root = doc.root();
    if (!root.isObject()) return MissingTexture(name, "expected an object");
    if (root.has("renderTarget")) return TextureLoader::LoadRenderTexture(file, name);
    std::shared_ptr<Texture> tex;
    if (DataNode image = root.get("image"); image.valid()) {
        if (!image.isString()) return MissingTexture(name, "\"image\" must be a path");
        // The path is joined to the asset root, not to the descriptor's folder, so
        // "textures/sign.png" means the same file wherever the descriptor lies.
        const auto imageFile = AssetCache::Current().root() / image.asString();
        tex = kept ? TextureLoader::ReadImage(imageFile, error) : TextureLoader::ReadImageSize(imageFile, error);
        if (!tex) return MissingTexture(name, error);
    } else {
        LoadContext ctx(file.string(), AssetCache::Current());
        GeneratedTextureSpec spec;
        // The three listed keys are not generator settings; ApplyOptions reads them from the same
        // object further down.
        if (!ReadFields(spec, root, ctx, {"filter", "wrap", "mipmaps"})) return MissingTexture(name, JoinErrors(ctx));
        tex = kept ? TextureGenerator::Generate(spec) : TextureGenerator::GenerateSizeOnly(spec);
        if (!tex) return MissingTexture(name, "there is no texture generator '" + spec.generator + "'");
    }
    if (!ApplyOptions(root, *tex, error)) return MissingTexture(name, error);
    return tex;
}

}  // namespace

namespace {

// stb's rows run top first; ours bottom first.
std::shared_ptr<Texture> FlippedTexture(stbi_uc* data, int w, int h) {
    // Takes over the stb buffer and frees it, so callers must not use data afterwards. The buffer
    // must hold four bytes per pixel.
    auto tex = std::make_shared<Texture>(w, h);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, source row 0 lands in row 2, row 1 stays in place and row 2 lands in row 0. The
    // offsets are computed in size_t because row is one.
    for (int y = 0; y < h; ++y) std::memcpy(tex->pixels().data() + row * (h - 1 - y), data + row * y, row);
    stbi_image_free(data);
    tex->Apply();
    return tex;
}

}  // namespace

std::shared_ptr<Texture> TextureLoader::ReadImage(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds, which the row size in
    // FlippedTexture relies on; channels only receives the file's own count.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = std::string("cannot read ") + file.string() + " (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    return FlippedTexture(data, w, h);
}

std::shared_ptr<Texture> TextureLoader::ReadImageSize(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Reads just the header, so a file whose pixel data is damaged can pass here and still fail in
    // ReadImage.
    if (!stbi_info(file.string().c_str(), &w, &h, &channels)) {
        error = std::string("cannot read ") + file.string() + " (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    return Texture::WithoutPixels(w, h);
}

std::shared_ptr<Texture> TextureLoader::DecodeImage(const std::uint8_t* bytes, std::size_t size, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The limit of 1073741824 bytes keeps the cast to int below in range.
    if (!bytes || size == 0 || size > (1u << 30)) {
        error = "no picture data";
        return nullptr;
    }
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) {
        error = stbi_failure_reason();
        return nullptr;
    }
    return FlippedTexture(data, w, h);
}

std::shared_ptr<Texture> TextureLoader::Load(const std::filesystem::path& file, const std::string& name,
                                             TexturePixels pixels) {
    const bool kept = pixels == TexturePixels::Kept;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "gen/wood" leaves "wood" after its four-character prefix, and file is never looked at on
    // this route.
    if (name.rfind("gen/", 0) == 0) {
        GeneratedTextureSpec spec;
        spec.generator = name.substr(4);
        auto tex = kept ? TextureGenerator::Generate(spec) : TextureGenerator::GenerateSizeOnly(spec);
        return tex ? tex : MissingTexture(name, "there is no texture generator '" + spec.generator + "'");
    }
    // With an error_code the check returns false instead of throwing, so an unreadable path or a
    // folder ends as a missing texture too.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return MissingTexture(name, "no file " + file.string());
    if (Lower(file.extension().string()) == ".json") return LoadDescriptor(file, name, pixels);
    if (!IsImageFile(file)) return MissingTexture(name, "not a picture file");
    std::string error;
    auto tex = kept ? ReadImage(file, error) : ReadImageSize(file, error);
    return tex ? tex : MissingTexture(name, error);
}

std::shared_ptr<RenderTexture> TextureLoader::LoadRenderTexture(const std::filesystem::path& file,
                                                                const std::string& name) {
    // A render target is one picture whether a field asks for it as a Texture (a UI image
    // showing the feed) or as a RenderTexture (the camera drawing it).
    static std::map<std::string, std::weak_ptr<RenderTexture>> shared;
    // The key is tidied as text only: "textures/./feed.json" and "textures/feed.json" meet in one
    // slot, but links on disk are not resolved.
    auto& slot = shared[file.lexically_normal().string()];
    // The map holds weak pointers, so the picture lives only as long as someone uses it. Once the
    // last user lets go, lock gives null and the file is read afresh into the same slot.
    if (auto existing = slot.lock()) return existing;
    auto made = MakeRenderTexture(file, name);
    slot = made;
    return made;
}

std::shared_ptr<RenderTexture> TextureLoader::MakeRenderTexture(const std::filesystem::path& file,
                                                                const std::string& name) {
    DataDocument doc;
    std::string error;
    int width = 0, height = 0;
    if (doc.ParseFile(file.string(), error)) {
        const DataNode root = doc.root();
        const DataNode w = root.get("width"), h = root.get("height");
        // The range test comes before the narrowing casts, so a huge number cannot wrap into a
        // valid size. If either value fails, both stay 0 and the check below rejects them.
        if (w.isInteger() && h.isInteger() && std::in_range<int>(w.asInt()) && std::in_range<int>(h.asInt())) {
            width = static_cast<int>(w.asInt());
            height = static_cast<int>(h.asInt());
        }
        if (width < 1 || height < 1 || width > 4096 || height > 4096)
            error = "expected {\"renderTarget\": true, \"width\": 1..4096, \"height\": 1..4096}";
    }
    // Parse errors and bad sizes meet here. The fallback is still a usable target, marked as
    // missing, and LoadRenderTexture shares it like a good one.
    if (!error.empty()) {
        Log::Error("Render texture '" + name + "': " + error + "; using 256 x 256");
        auto rt = std::make_shared<RenderTexture>(256, 256);
        rt->MarkMissing();
        return rt;
    }
    return std::make_shared<RenderTexture>(width, height);
}

void TextureLoader::Register(AssetCache& assets, TexturePixels pixels) {
    // pixels is captured by value because the cache keeps the loader beyond this call.
    assets.RegisterLoader<Texture>([pixels](const std::filesystem::path& file, const std::string& name) {
        return std::static_pointer_cast<Asset>(Load(file, name, pixels));
    });
    assets.RegisterLoader<RenderTexture>([](const std::filesystem::path& file, const std::string& name) {
        return std::static_pointer_cast<Asset>(LoadRenderTexture(file, name));
    });
}

}  // namespace pf

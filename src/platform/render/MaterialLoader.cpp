/*
 * Builds a material from its JSON file, or a magenta one when anything in it is wrong, so Load
 * never returns null. The file's shape and shader are checked first and the first problem ends the
 * load. After that the three sections are read in full, with their errors gathered in one
 * LoadContext and reported together.
 */
#include "platform/render/MaterialLoader.h"

#include "platform/data/AssetCache.h"
#include "platform/data/FieldTable.h"
#include "platform/log/Log.h"

namespace pf {
namespace {

std::shared_ptr<Material> MissingMaterial(const std::string& name, const std::string& why) {
    Log::Error("Missing material '" + name + "': " + why + "; drawing it magenta");
    // The mark is kept apart from the shader, so isMissing stays true even if SetShader later
    // gives this material another one.
    auto m = std::make_shared<Material>("missing");
    m->MarkMissing();
    return m;
}

// Reads one {"name": value} section with `read` for each value.
template <class Read>
bool ReadSection(const DataNode& root, const char* section, LoadContext& ctx, Read read) {
    const DataNode node = root.get(section);
    // A section may be left out; that is no error.
    if (!node.valid()) return true;
    ctx.SetField(section);
    if (!node.isObject()) return ctx.Fail("expected {\"_Name\": value, ...}");
    bool ok = true;
    for (const std::string& key : node.keys()) {
        ctx.SetField(std::string(section) + "." + key);
        // read stands before ok so that it still runs after a failure, and each bad value gets its
        // own error.
        ok = read(key, node.get(key)) && ok;
    }
    return ok;
}

}  // namespace

std::shared_ptr<Material> MaterialLoader::Load(const std::filesystem::path& file, const std::string& name) {
    DataDocument doc;
    std::string error;
    if (!doc.ParseFile(file.string(), error)) return MissingMaterial(name, error);
    const DataNode root = doc.root();
    if (!root.isObject()) return MissingMaterial(name, "expected an object");
    // Rejecting unknown keys turns a misspelt "colours" into an error instead of a silently
    // ignored section. "comment" is accepted but not read.
    for (const std::string& key : root.keys())
        if (key != "shader" && key != "floats" && key != "colors" && key != "textures" && key != "comment")
            return MissingMaterial(name, "unknown key \"" + key + "\"");
    const DataNode shader = root.get("shader");
    if (!shader.isString()) return MissingMaterial(name, "\"shader\" must name a shader");
    // Checked before construction, since the constructor would accept an unknown name and only log
    // it.
    if (!ShaderLibrary::Find(shader.asString()))
        return MissingMaterial(name, "there is no shader '" + shader.asString() + "'");

    auto material = std::make_shared<Material>(shader.asString());
    LoadContext ctx(file.string(), AssetCache::Current());
    ctx.SetPlace("", "Material");
    // The result is not used here: ctx.ok() below decides, so a failing read has to leave its
    // error in ctx.
    ReadSection(root, "floats", ctx, [&](const std::string& key, const DataNode& v) {
        float value = 0.0f;
        if (!FieldCodec<float>::Read(v, value, ctx)) return false;
        material->SetFloat(key, value);
        return true;
    });
    ReadSection(root, "colors", ctx, [&](const std::string& key, const DataNode& v) {
        Color value(1.0f);
        if (!ReadColor(v, value, ctx)) return false;
        material->SetColor(key, value);
        return true;
    });
    ReadSection(root, "textures", ctx, [&](const std::string& key, const DataNode& v) {
        std::shared_ptr<Texture> tex;
        if (!FieldCodec<std::shared_ptr<Texture>>::Read(v, tex, ctx)) return false;
        material->SetTexture(key, std::move(tex));
        return true;
    });
    if (!ctx.ok()) {
        std::string all;
        // Two errors are joined as "first; second".
        for (const auto& e : ctx.errors()) all += (all.empty() ? "" : "; ") + e;
        return MissingMaterial(name, all);
    }
    return material;
}

void MaterialLoader::Register(AssetCache& assets) {
    assets.RegisterLoader<Material>([](const std::filesystem::path& file, const std::string& name) {
        return std::static_pointer_cast<Asset>(Load(file, name));
    });
}

}  // namespace pf

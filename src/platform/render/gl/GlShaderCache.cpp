/*
 * Compiles shader programs on first request and keeps them by shader name and variant, so drawing
 * code can ask again for each draw. A failed compile is remembered as an empty entry, and lookups
 * then answer with the fallback program that Load has to build first. The binding half mirrors the
 * GL program, texture units and last material to skip repeated calls, which is right only if
 * Invalidate runs after other code has changed that state.
 */
#include "platform/render/gl/GlShaderCache.h"

#include "platform/log/Log.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/gl/GlResources.h"

namespace pf::gl {

// Must cover the same fields as key(): a field missing there would let two different programs
// share one entry. Grade 2 with gamma and untextured has the key 2 + 4 + 16 = 22, which leaves
// grade the values 0 to 3.
std::string ShaderVariant::defines() const {
    return "#define GRADE " + std::to_string(grade) + "\n#define GAMMA " + (gamma ? "1" : "0") + "\n#define SKY_SOLID " +
           (solidSky ? "1" : "0") + "\n#define UNTEXTURED " + (untextured ? "1" : "0") + "\n";
}

GlProgram* GlShaderCache::Build(const ShaderDesc& desc, ShaderVariant variant) {
    std::string error;
    auto p = GlProgram::Build(dir_, desc.vertexFile, desc.fragmentFile, &desc, variant.defines(), error);
    if (!p) Log::Error("Shader " + desc.name + ": " + error);
    // Stored even when the build failed, so a broken shader is compiled and logged once and not on
    // every draw.
    auto& slot = programs_[{desc.name, variant.key()}];
    slot = std::move(p);
    return slot.get();
}

bool GlShaderCache::Load(const std::filesystem::path& dir, std::string& error) {
    dir_ = dir;
    // Comes first because For dereferences missing_ whenever another shader fails.
    missing_ = Build(ShaderLibrary::Missing(), {});
    if (!missing_) {
        error = "the shaders in " + dir.string() + " cannot be compiled";
        return false;
    }
    const ShaderProperty mainTex{"_MainTex", PropertyKind::Texture, Vec4(0.0f), "white"};
    skyDesc_ = ShaderDesc{"sky", "sky.vert", "sky.frag", {}};
    particleDesc_ = ShaderDesc{"particle", "particle.vert", "particle.frag", {mainTex}};
    overlayDesc_ = ShaderDesc{"overlay", "overlay.vert", "overlay.frag", {mainTex}};
    // The plain forms now, so a broken shader shows at start; the others when first drawn.
    for (const ShaderDesc& d : ShaderLibrary::All()) For(d);
    // For hides a failure behind the fallback, so comparing addresses is how it shows. Material
    // shaders may fail and loading goes on; these three may not.
    if (&For(skyDesc_) == missing_ || &For(particleDesc_) == missing_ || &For(overlayDesc_) == missing_) {
        error = "the renderer's own shaders in " + dir.string() + " cannot be compiled";
        return false;
    }
    return true;
}

GlProgram& GlShaderCache::For(const ShaderDesc& desc, ShaderVariant variant) {
    auto it = programs_.find({desc.name, variant.key()});
    GlProgram* p = it != programs_.end() ? it->second.get() : Build(desc, variant);
    return p ? *p : *missing_;
}

bool GlShaderCache::Use(GlProgram& program) {
    if (current_ == &program) return false;
    glUseProgram(program.id);
    current_ = &program;
    return true;
}

void GlShaderCache::BindTexture(int unit, GLuint id) {
    // Tracks units 0 to 14; a unit outside that range is ignored without a message.
    if (unit < 0 || unit >= static_cast<int>(units_.size()) || units_[unit] == id) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
    units_[unit] = id;
}

GLuint GlShaderCache::DefaultTexture(const std::string& name) {
    auto& tex = defaults_[name];
    if (!tex) {
        // Names other than "black" and "grey" give white. Each texture is made once and kept.
        const Color c = name == "black" ? Color(0, 0, 0, 1) : name == "grey" ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1.0f);
        tex = TextureGenerator::Solid(c);
    }
    return TextureId(*tex);
}

void GlShaderCache::BindMaterial(GlProgram& program, const Material& material, GLuint source) {
    // The version is part of the test, so a material edited since the last call has its values
    // uploaded again.
    const bool same = boundMaterial_ == &material && boundVersion_ == material.version() && boundFor_ == &program &&
                      boundSource_ == source;
    if (!program.desc) return;
    const std::vector<ShaderProperty>& props = program.desc->properties;
    for (std::size_t i = 0; i < props.size() && i < program.properties.size(); ++i) {
        const GLint loc = program.properties[i];
        if (props[i].kind == PropertyKind::Texture) {
            // Textures are re-bound each time: another draw may have used the unit.
            GLuint id = 0;
            if (source && props[i].name == "_MainTex") id = source;
            else if (const Texture* t = material.textureAt(i)) id = TextureId(*t);
            else id = DefaultTexture(props[i].defaultTexture);
            BindTexture(program.textureUnits[i], id);
            continue;
        }
        // Only plain values can be skipped, as they stay in the program; a negative location means
        // the program has no such uniform.
        if (same || loc < 0) continue;
        const Vec4& v = material.valueAt(i);
        if (props[i].kind == PropertyKind::Float) glUniform1f(loc, v.x);
        else glUniform4f(loc, v.x, v.y, v.z, v.w);
    }
    boundMaterial_ = &material;
    boundVersion_ = material.version();
    boundFor_ = &program;
    boundSource_ = source;
}

void GlShaderCache::Invalidate() {
    current_ = nullptr;
    // With no remembered material the next BindMaterial uploads everything.
    boundMaterial_ = nullptr;
    boundFor_ = nullptr;
    units_.fill(0);
}

}  // namespace pf::gl

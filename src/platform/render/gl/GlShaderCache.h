#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/gl/GlProgram.h"

namespace pf::gl {

// The compiled programs of every shader materials can name, plus the renderer's own (sky,
// particles, overlay); binds programs, material values and textures while skipping what is
// already bound.
class GlShaderCache {
public:
    // Compiles everything; a shader that fails is logged and drawn with the magenta one. False
    // only when not even that compiles.
    bool Load(const std::filesystem::path& shaderDir, std::string& error);

    GlProgram& For(const ShaderDesc& desc);
    GlProgram& sky() { return *sky_; }
    GlProgram& particle() { return *particle_; }
    GlProgram& overlay() { return *overlay_; }

    // Returns true when the program changed (its per-view uniforms may need setting).
    bool Use(GlProgram& program);
    // Uploads the material's values and binds its textures; `source` replaces "_MainTex" (the
    // picture an image effect works on).
    void BindMaterial(GlProgram& program, const Material& material, GLuint source = 0);
    void BindTexture(int unit, GLuint id);
    GLuint DefaultTexture(const std::string& name);
    GLuint whiteTexture() { return DefaultTexture("white"); }
    // Forgets what is bound (other code may have changed GL state).
    void Invalidate();

private:
    std::unique_ptr<GlProgram> Build(const std::filesystem::path& dir, const std::string& vs, const std::string& fs,
                                     const ShaderDesc* desc);

    std::map<std::string, std::unique_ptr<GlProgram>> programs_;
    std::unique_ptr<GlProgram> sky_, particle_, overlay_;
    GlProgram* missing_ = nullptr;
    std::map<std::string, std::shared_ptr<Texture>> defaults_;
    GlProgram* current_ = nullptr;
    const Material* boundMaterial_ = nullptr;
    std::uint32_t boundVersion_ = 0;
    GLuint boundSource_ = 0;
    const GlProgram* boundFor_ = nullptr;
    std::array<GLuint, 16> units_{};
};

}  // namespace pf::gl

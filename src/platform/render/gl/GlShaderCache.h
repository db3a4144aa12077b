#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/gl/GlProgram.h"

namespace pf::gl {

// Which compiled form of a shader to use. Software GL runs both sides of every branch, so what
// differs from frame to frame (the screen grade, gamma, a solid background) is chosen before
// compiling: one program per combination, built on first use.
struct ShaderVariant {
    int grade = 0;          // ScreenGrade::Kind
    bool gamma = false;     // a gamma other than 1
    bool solidSky = false;  // the sky pass draws the solid background colour
    bool untextured = false;  // a lit material without a texture: its white one is not sampled

    int key() const { return grade | (gamma ? 4 : 0) | (solidSky ? 8 : 0) | (untextured ? 16 : 0); }
    std::string defines() const;
};

// The compiled programs of every shader materials can name, plus the renderer's own (sky,
// particles, overlay); binds programs, material values and textures while skipping what is
// already bound.
class GlShaderCache {
public:
    // Checks that the shaders compile; a shader that fails is logged and drawn with the magenta
    // one. False only when not even that compiles.
    bool Load(const std::filesystem::path& shaderDir, std::string& error);

    GlProgram& For(const ShaderDesc& desc, ShaderVariant variant = {});
    GlProgram& sky(ShaderVariant variant) { return For(skyDesc_, variant); }
    GlProgram& particle(ShaderVariant variant) { return For(particleDesc_, variant); }
    GlProgram& overlay() { return For(overlayDesc_); }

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
    GlProgram* Build(const ShaderDesc& desc, ShaderVariant variant);

    std::filesystem::path dir_;
    std::map<std::pair<std::string, int>, std::unique_ptr<GlProgram>> programs_;
    ShaderDesc skyDesc_, particleDesc_, overlayDesc_;
    GlProgram* missing_ = nullptr;
    std::map<std::string, std::shared_ptr<Texture>> defaults_;
    GlProgram* current_ = nullptr;
    const Material* boundMaterial_ = nullptr;
    std::uint32_t boundVersion_ = 0;
    GLuint boundSource_ = 0;
    const GlProgram* boundFor_ = nullptr;
    std::array<GLuint, 15> units_{};  // unit 15 is for uploads
};

}  // namespace pf::gl

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ShaderLibrary.h"
#include "platform/render/gl/GlApi.h"

namespace pf::gl {

// The uniforms every program may read, set by the renderer rather than by materials.
enum class Builtin {
    Model, ViewProj, NormalMatrix, InvViewProj, CameraPos, Ambient, FogColor, FogParams, Time, ScreenSize,
    LightCount, LightPos, LightColor, LightDir, SkyColor, HorizonColor, GroundColor, SkyMode, Grade, GradeParams,
    GradeTint, InvScreenSize, GlowPulse, GradeVignette, Albedo, Count
};

// A linked shader program with its uniform locations: the built-ins, and the material
// properties of its ShaderDesc in their order (textures with their sampler units).
class GlProgram {
public:
    ~GlProgram();
    // Compiles from assets/shaders/; nullptr with the compiler's message on failure.
    // `defines` go before the source ("#define GRADE 1\n").
    static std::unique_ptr<GlProgram> Build(const std::filesystem::path& shaderDir, const std::string& vertexFile,
                                            const std::string& fragmentFile, const ShaderDesc* desc,
                                            const std::string& defines, std::string& error);

    GLuint id = 0;
    GLint builtin[static_cast<int>(Builtin::Count)];
    std::vector<GLint> properties;     // per ShaderDesc property
    std::vector<int> textureUnits;     // per property; -1 for non-textures
    const ShaderDesc* desc = nullptr;
    unsigned viewSerial = 0;           // the camera pass whose uniforms it holds

    GLint at(Builtin b) const { return builtin[static_cast<int>(b)]; }
};

// Reads a shader file, with `#include "file"` lines replaced by that file.
bool ReadShaderSource(const std::filesystem::path& shaderDir, const std::string& file, std::string& out,
                      std::string& error, int depth = 0);

}  // namespace pf::gl

/*
 * Builds a linked GL program from two shader files. Build reads each file with its includes pasted
 * in, compiles both stages with the same defines, links them, and then looks up the uniform
 * locations once so that drawing needs no lookups by name. A failure at any stage fills the error
 * text and returns null, with the GL objects made so far deleted.
 */
#include "platform/render/gl/GlProgram.h"

#include <fstream>
#include <sstream>

namespace pf::gl {
namespace {

// Indexed by Builtin, so the order must follow the enum exactly. The assertion below catches a
// missing name but not two that are swapped.
const char* const kBuiltinNames[] = {"pf_Model",     "pf_ViewProj",   "pf_NormalMatrix", "pf_InvViewProj",
                                     "pf_CameraPos", "pf_Ambient",    "pf_FogColor",     "pf_FogParams",
                                     "pf_Time",      "pf_ScreenSize", "pf_LightCount",   "pf_LightPos",
                                     "pf_LightColor", "pf_LightDir",  "pf_SkyColor",     "pf_HorizonColor",
                                     "pf_GroundColor", "pf_SkyMode",      "pf_Grade",        "pf_GradeParams",
                                     "pf_GradeTint",  "pf_InvScreenSize", "pf_GlowPulse",
                                     "pf_GradeVignette", "pf_Albedo"};
static_assert(sizeof(kBuiltinNames) / sizeof(kBuiltinNames[0]) == static_cast<int>(Builtin::Count));

GLuint Compile(GLenum kind, const std::string& source, const std::string& defines, const std::string& file,
               std::string& error) {
    const std::string full = "#version 330 core\n" + defines + "#line 1\n" + source;
    GLuint shader = glCreateShader(kind);
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        error = "shader " + file + " does not compile: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool ReadShaderSource(const std::filesystem::path& dir, const std::string& file, std::string& out, std::string& error,
                      int depth) {
    std::ifstream in(dir / file);
    if (!in) {
        error = "no shader file " + (dir / file).string();
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // The prefix is 10 characters long, so the name runs from index 10 to the closing quote:
        // in #include "common.glsl" the quote is at 21, giving 11 characters. Names are looked up
        // in dir, not beside the including file. At depth 4 the line is kept as plain text, which
        // stops files that include each other from recursing forever.
        if (line.rfind("#include \"", 0) == 0 && depth < 4) {
            const std::string name = line.substr(10, line.find('"', 10) - 10);
            if (!ReadShaderSource(dir, name, out, error, depth + 1)) return false;
            continue;
        }
        out += line;
        out += '\n';
    }
    return true;
}

GlProgram::~GlProgram() {
    if (id && ContextAlive()) glDeleteProgram(id);
}

std::unique_ptr<GlProgram> GlProgram::Build(const std::filesystem::path& dir, const std::string& vertexFile,
                                            const std::string& fragmentFile, const ShaderDesc* desc,
                                            const std::string& defines, std::string& error) {
    std::string vs, fs;
    if (!ReadShaderSource(dir, vertexFile, vs, error) || !ReadShaderSource(dir, fragmentFile, fs, error)) return nullptr;
    const GLuint v = Compile(GL_VERTEX_SHADER, vs, defines, vertexFile, error);
    if (!v) return nullptr;
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fs, defines, fragmentFile, error);
    if (!f) {
        glDeleteShader(v);
        return nullptr;
    }
    auto p = std::make_unique<GlProgram>();
    p->id = glCreateProgram();
    glAttachShader(p->id, v);
    glAttachShader(p->id, f);
    glLinkProgram(p->id);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p->id, GL_LINK_STATUS, &ok);
    // Returning drops p, whose destructor deletes the program that failed to link.
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p->id, sizeof(log) - 1, nullptr, log);
        error = "shaders " + vertexFile + " + " + fragmentFile + " do not link: " + log;
        return nullptr;
    }
    // A uniform the program does not use gets location -1, which the glUniform calls silently
    // ignore, so callers need not check.
    for (int i = 0; i < static_cast<int>(Builtin::Count); ++i) p->builtin[i] = glGetUniformLocation(p->id, kBuiltinNames[i]);
    p->desc = desc;
    // glUniform1i writes to the current program, so this one must be in use while its samplers get
    // their units.
    glUseProgram(p->id);
    int unit = 0;
    if (desc) {
        for (const ShaderProperty& prop : desc->properties) {
            // Both lists grow by one entry per property to stay parallel to desc->properties.
            // Colour, texture, float, texture gives the units -1, 0, -1, 1.
            p->properties.push_back(glGetUniformLocation(p->id, prop.name.c_str()));
            const bool isTexture = prop.kind == PropertyKind::Texture;
            p->textureUnits.push_back(isTexture ? unit : -1);
            if (isTexture) glUniform1i(p->properties.back(), unit++);
        }
    }
    glUseProgram(0);
    return p;
}

}  // namespace pf::gl

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/math/Vec.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/Texture.h"

namespace pf {

// A shader and the values of its named properties: floats ("_HighlightGlow", "_Gamma"),
// colours ("_Color") and textures ("_MainTex", "_Overlay"). A property the material has not set
// reads as the shader's default. Setting a property the shader does not know keeps the value
// (it reads back) but draws nothing different.
//
// Authored as assets/materials/<name>.json:
//   {"shader": "lit", "floats": {"_WorldTiling": 0.5}, "colors": {"_Color": "#c8b090"},
//    "textures": {"_MainTex": "gen/wood"}}
class Material : public Asset, public std::enable_shared_from_this<Material> {
public:
    explicit Material(std::string_view shader = "lit");
    Material(const Material& other) : Asset(other), std::enable_shared_from_this<Material>() { CopyFrom(other); }
    Material& operator=(const Material& other) {
        if (this != &other) {
            Asset::operator=(other);
            CopyFrom(other);
        }
        return *this;
    }

    const ShaderDesc& shader() const { return *shader_; }
    const std::string& shaderName() const { return shader_->name; }
    // Switches shader, keeping the values of properties both know; false (magenta) when unknown.
    bool SetShader(std::string_view name);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // The texture set, or nullptr when the property is unset (the shader's default is drawn).
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // True when the shader declares the property or it was set.
    bool HasProperty(std::string_view name) const;

    // A copy with its own values (a renderer's instance of a shared material).
    std::shared_ptr<Material> Clone() const;

    // Values in the order of shader().properties (floats in .x), for the backend.
    const Vec4& valueAt(std::size_t i) const { return values_[i]; }
    const Texture* textureAt(std::size_t i) const { return textures_[i].get(); }
    // Bumped on every change.
    std::uint32_t version() const { return version_; }

    bool isMissing() const { return missing_ || shader_->name == "missing"; }
    void MarkMissing() { missing_ = true; }

private:
    void CopyFrom(const Material& other) {
        shader_ = other.shader_;
        values_ = other.values_;
        textures_ = other.textures_;
        extras_ = other.extras_;
        version_ = other.version_ + 1;
        missing_ = other.missing_;
    }
    struct Extra {
        std::string name;
        Vec4 value{0.0f};
        std::shared_ptr<Texture> texture;
    };
    int IndexOf(std::string_view name) const;
    Extra& ExtraFor(std::string_view name);
    const Extra* FindExtra(std::string_view name) const;

    const ShaderDesc* shader_;
    std::vector<Vec4> values_;
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<Extra> extras_;
    std::uint32_t version_ = 1;
    bool missing_ = false;
};

}  // namespace pf

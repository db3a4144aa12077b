/*
 * Stores a material's property values in two places: arrays parallel to the current shader's
 * property list, and a list of named extras for what that shader does not declare. Getters and
 * setters try the arrays first and fall back to the extras. SetShader moves values between the
 * two, and each change raises the version.
 */
#include "platform/render/Material.h"

#include "platform/log/Log.h"

namespace pf {

// Starts on the missing shader so that SetShader has a valid old shader to leave; the arrays are
// still empty, so nothing is carried over.
Material::Material(std::string_view shader) : shader_(&ShaderLibrary::Missing()) {
    SetShader(shader);
}

bool Material::SetShader(std::string_view name) {
    const ShaderDesc* next = ShaderLibrary::Find(name);
    const bool known = next != nullptr;
    if (!known) {
        Log::Error("There is no shader '" + std::string(name) + "'; drawing the material magenta");
        next = &ShaderLibrary::Missing();
    }
    // Carry every value over by name, through the extras, so that nothing set is lost.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        Extra& e = ExtraFor(shader_->properties[i].name);
        e.value = values_[i];
        e.texture = textures_[i];
    }
    const std::vector<ShaderProperty>& props = next->properties;
    values_.assign(props.size(), Vec4(0.0f));
    textures_.assign(props.size(), nullptr);
    for (std::size_t i = 0; i < props.size(); ++i) {
        values_[i] = props[i].defaultValue;
        // The extra stays in the list after the copy. It does no harm there, as lookups prefer the
        // arrays, and the next switch overwrites it.
        if (const Extra* e = FindExtra(props[i].name)) {
            values_[i] = e->value;
            textures_[i] = e->texture;
        }
    }
    // Replaced only now, because the carry-over loop needs the old shader's property names.
    shader_ = next;
    ++version_;
    return known;
}

int Material::IndexOf(std::string_view name) const {
    const auto& props = shader_->properties;
    for (std::size_t i = 0; i < props.size(); ++i)
        if (props[i].name == name) return static_cast<int>(i);
    return -1;
}

// The reference points into a vector, so a later call that adds an extra can invalidate it.
Material::Extra& Material::ExtraFor(std::string_view name) {
    for (Extra& e : extras_)
        if (e.name == name) return e;
    extras_.push_back({std::string(name), Vec4(0.0f), nullptr});
    return extras_.back();
}

const Material::Extra* Material::FindExtra(std::string_view name) const {
    for (const Extra& e : extras_)
        if (e.name == name) return &e;
    return nullptr;
}

// Floats live in x; the other three components are set to zero.
void Material::SetFloat(std::string_view name, float value) { SetColor(name, Vec4(value, 0.0f, 0.0f, 0.0f)); }

float Material::GetFloat(std::string_view name) const { return GetColor(name).x; }

void Material::SetColor(std::string_view name, const Color& value) {
    const int i = IndexOf(name);
    if (i >= 0) values_[i] = value; else ExtraFor(name).value = value;
    ++version_;
}

Color Material::GetColor(std::string_view name) const {
    const int i = IndexOf(name);
    if (i >= 0) return values_[i];
    const Extra* e = FindExtra(name);
    return e ? e->value : Color(0.0f);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    const int i = IndexOf(name);
    if (i >= 0) textures_[i] = std::move(texture); else ExtraFor(name).texture = std::move(texture);
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const int i = IndexOf(name);
    if (i >= 0) return textures_[i];
    const Extra* e = FindExtra(name);
    return e ? e->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return IndexOf(name) >= 0 || FindExtra(name) != nullptr; }

// The values are copied but the textures stay shared with the original.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->SetAssetPath(assetPath() + " (instance)");
    return copy;
}

}  // namespace pf

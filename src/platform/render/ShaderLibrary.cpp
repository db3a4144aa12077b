/*
 * Builds a fixed table of shader descriptions on first use and answers name lookups with a linear
 * scan. The table is const once built, so the pointers and references handed out stay valid until
 * static objects are destroyed at exit.
 */
#include "platform/render/ShaderLibrary.h"

namespace pf {
namespace {

// The value sits in x and the rest stays 0, so the three property kinds can share one record.
ShaderProperty Float(const char* name, float value) { return {name, PropertyKind::Float, Vec4(value, 0, 0, 0), ""}; }
ShaderProperty Colour(const char* name, Vec4 value) { return {name, PropertyKind::Color, value, ""}; }
ShaderProperty Tex(const char* name, const char* fallback = "white") {
    return {name, PropertyKind::Texture, Vec4(0.0f), fallback};
}

std::vector<ShaderDesc> MakeShaders() {
    const Vec4 white(1.0f);
    std::vector<ShaderDesc> all;
    ShaderDesc lit{"lit", "lit.vert", "lit.frag",
                   {Colour("_Color", white), Tex("_MainTex"), Float("_Tiling", 1.0f), Float("_WorldTiling", 0.0f),
                    Colour("_EmissionColor", Vec4(0, 0, 0, 1)), Float("_HighlightGlow", 0.0f),
                    Colour("_HighlightColor", Vec4(1.0f, 0.85f, 0.45f, 1.0f))}};
    lit.lit = true;
    all.push_back(lit);
    all.push_back({"unlit", "mesh.vert", "unlit.frag", {Colour("_Color", white), Tex("_MainTex"), Float("_Tiling", 1.0f)}});
    ShaderDesc sprite{"sprite", "mesh.vert", "unlit.frag", {Colour("_Color", white), Tex("_MainTex"), Float("_Tiling", 1.0f)}};
    sprite.blend = BlendMode::Alpha;
    sprite.doubleSided = true;
    all.push_back(sprite);
    // Copied after sprite's flags are set, so it inherits the double-sidedness and the property
    // list.
    ShaderDesc additive = sprite;
    additive.name = "additive";
    additive.blend = BlendMode::Additive;
    all.push_back(additive);
    all.push_back({"page", "mesh.vert", "page.frag",
                   {Colour("_Color", white), Tex("_MainTex"), Tex("_Overlay"), Float("_Reveal1", 0.0f),
                    Float("_Reveal2", 0.0f), Float("_Reveal3", 0.0f), Float("_Reveal4", 0.0f)}});
    ShaderDesc horror{"horror", "fullscreen.vert", "horror.frag",
                      {Tex("_MainTex"), Float("_BulgeAmount", 0.0f), Float("_Gamma", 1.0f), Float("_Vignette", 0.45f)}};
    ShaderDesc dream{"dream", "fullscreen.vert", "dream.frag",
                     {Tex("_MainTex"), Float("_HorrorBlend", 0.0f), Float("_Gamma", 1.0f),
                      Colour("_DreamTint", Vec4(0.75f, 0.8f, 1.0f, 1.0f))}};
    ShaderDesc crt{"crt", "fullscreen.vert", "crt.frag",
                   {Tex("_MainTex"), Float("_HorrorBlend", 0.0f), Float("_Gamma", 1.0f), Float("_Scanlines", 0.35f)}};
    ShaderDesc copy{"copy", "fullscreen.vert", "copy.frag", {Tex("_MainTex")}};
    // Pointers let the flag land on each description before it is copied into the table; setting
    // it after push_back would change the local alone.
    for (ShaderDesc* d : {&horror, &dream, &crt, &copy}) {
        d->fullScreen = true;
        all.push_back(*d);
    }
    all.push_back({"missing", "mesh.vert", "missing.frag", {}});
    return all;
}

}  // namespace

const ShaderProperty* ShaderDesc::Find(std::string_view property) const {
    for (const auto& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

const std::vector<ShaderDesc>& ShaderLibrary::All() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together.
    static const std::vector<ShaderDesc> all = MakeShaders();
    return all;
}

const ShaderDesc* ShaderLibrary::Find(std::string_view name) {
    for (const auto& d : All())
        if (d.name == name) return &d;
    return nullptr;
}

// Dereferences without a check, so the table must keep an entry named "missing".
const ShaderDesc& ShaderLibrary::Missing() { return *Find("missing"); }

}  // namespace pf

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace pf {

enum class PropertyKind { Float, Color, Texture };
enum class BlendMode { Opaque, Alpha, Additive };

// A property a shader reads, with the value a material has until it sets one. A texture's default
// is a generated name: "white", "black" or "grey".
struct ShaderProperty {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    Vec4 defaultValue{0.0f};
    std::string defaultTexture = "white";
};

// One of the game's shaders: its program files under assets/shaders/ and the properties that
// materials set on it.
struct ShaderDesc {
    std::string name;
    std::string vertexFile;
    std::string fragmentFile;
    std::vector<ShaderProperty> properties;
    BlendMode blend = BlendMode::Opaque;
    bool lit = false;          // reads the scene's lights, ambient and fog
    bool fullScreen = false;   // an image effect: draws the source picture ("_MainTex") over the screen
    bool doubleSided = false;

    const ShaderProperty* Find(std::string_view property) const;
};

// The shaders materials can name:
//   lit          "_Color", "_MainTex", "_Tiling", "_WorldTiling" (repeats a metre, 0: mesh UVs),
//                "_EmissionColor", "_HighlightGlow" (0 off, 1 on), "_HighlightColor"
//   unlit        "_Color", "_MainTex", "_Tiling"
//   sprite       "_Color", "_MainTex" (alpha blended, both sides; tap icons, halos)
//   additive     "_Color", "_MainTex" (glows, particles)
//   page         "_Color", "_MainTex" (paper), "_Overlay" (the page picture),
//                "_Reveal1".."_Reveal4" (1 hides the top-left, top-right, bottom-left, bottom-right quarter)
//   horror       image effect: "_BulgeAmount" (0..1 lens bulge), "_Gamma" (brightness, 1 neutral), "_Vignette"
//   dream        image effect: "_HorrorBlend" (0..1 blend to the red horror colouring), "_Gamma", "_DreamTint"
//   crt          image effect, the security feed: "_HorrorBlend" (0..1 interference), "_Gamma", "_Scanlines"
//   copy         image effect that copies the picture unchanged
//   missing      magenta, for materials whose shader or file is missing
class ShaderLibrary {
public:
    // nullptr when there is no such shader.
    static const ShaderDesc* Find(std::string_view name);
    static const ShaderDesc& Missing();
    static const std::vector<ShaderDesc>& All();
};

}  // namespace pf

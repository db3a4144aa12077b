#pragma once
#include <memory>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace pf {

template <class T>
class FieldTable;

// Settings of a generated texture; the generators tile seamlessly.
struct GeneratedTextureSpec {
    std::string generator = "noise";  // wood, wallpaper, stone, grass, noise, plaster, tiles, paper, dirt, white, black
    int size = 256;
    Color colorA{0.0f};  // each generator has its own colours when these are left at zero
    Color colorB{0.0f};
    float scale = 1.0f;  // pattern repeats inside the tile (whole numbers keep it seamless)
    int seed = 1;

    static void DescribeFields(FieldTable<GeneratedTextureSpec>& t);
};

// Makes textures from code: the house's wood, wallpaper, stone and grass, plain noise, and the
// magenta stand-in for missing assets.
class TextureGenerator {
public:
    // nullptr when the generator name is unknown.
    static std::shared_ptr<Texture> Generate(const GeneratedTextureSpec& spec);
    // The same picture's size without its pixels (plain colours keep theirs: they are tiny).
    static std::shared_ptr<Texture> GenerateSizeOnly(const GeneratedTextureSpec& spec);
    static bool IsGenerator(const std::string& name);
    static std::shared_ptr<Texture> Missing();
    static std::shared_ptr<Texture> Solid(const Color& c);
};

}  // namespace pf

/*
 * Draws square textures from a generator name, two colours, a scale and a seed. Generate looks the
 * name up in a table, fills in unset colours, gets a shading function from the entry and calls it
 * at each pixel centre. The shading functions are closures holding their own copy of the spec, so
 * they outlive the call that made them. Their variation comes from Fbm and Hash, which depend on
 * their arguments alone, so equal specs give equal pictures.
 */
#include "platform/render/TextureGenerator.h"

#include <stb_perlin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/data/FieldTable.h"

namespace pf {
namespace {

using Shade = std::function<Color(float u, float v)>;

// Tileable fractal noise in about 0..1 at (u, v) in 0..1, starting at `freq` cells a tile.
float Fbm(float u, float v, int freq, int octaves, int seed) {
    // Each octave doubles the frequency and halves the weight. Three octaves weigh 0.5, 0.25 and
    // 0.125, so norm is 0.875 and the sum is divided back to a common range.
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // stb_perlin takes wrap sizes up to 256, hence the cap: from 64 the octaves run 64, 128,
        // 256, 256.
        const int f = std::min(freq << o, 256);
        sum += amp * stb_perlin_noise3_seed(u * f, v * f, 0.37f * o, f, f, 0, seed + o);
        norm += amp;
        amp *= 0.5f;
    }
    // Perlin noise seldom nears its extremes, so 1.6 widens the contrast around 0.5 and the clamp
    // catches what overshoots.
    return std::clamp(0.5f + 0.5f * sum / norm * 1.6f, 0.0f, 1.0f);
}

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so large products and negative seeds are well
    // defined here.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits give 65536 steps from 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Clamping t lets callers pass weights that add up to more than 1. Alpha is blended too.
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
// Scale 1.5 on base 4 gives 6 cells; scale 0.1 rounds to 0 and is raised to 1, so there is at
// least one cell to draw.
int Cells(float scale, int base) { return std::max(1, static_cast<int>(std::lround(base * scale))); }

// Floor boards running along v: grain lines bent by noise, dark seams, a tint per board.
Shade Wood(const GeneratedTextureSpec& s) {
    const int boards = Cells(s.scale, 4);
    return [=](float u, float v) {
        const float bu = u * boards;
        // With 4 boards, u = 0.6 gives bu = 2.4: board 2, 0.4 of the way across.
        const int board = static_cast<int>(bu);
        const float across = bu - board;
        // Adding the board number to the seed bends the grain differently on neighbouring boards.
        const float bend = Fbm(u, v, 4, 3, s.seed + board) * 6.0f;
        const float grain = 0.5f + 0.5f * std::sin((across * 9.0f + bend) * 6.2831f);
        const float tint = 0.85f + 0.3f * Hash(board, 0, s.seed);
        Color c = Mix(s.colorB, s.colorA, grain * 0.7f + Fbm(u, v, 16, 2, s.seed) * 0.3f) * tint;
        // Distance to the nearer long edge, so both neighbours darken and the seam is 5% of a
        // board wide.
        const float seam = std::min(across, 1.0f - across);
        if (seam < 0.025f) c *= 0.45f;
        // Butt joints at a different place on every board.
        const float joint = std::fmod(v + Hash(board, 1, s.seed), 1.0f);
        if (joint < 0.008f) c *= 0.55f;
        // Scaling the colour scaled its alpha as well, so it is set back to opaque.
        c.a = 1.0f;
        return c;
    };
}

// Old striped wallpaper with a small repeating motif and stains.
Shade Wallpaper(const GeneratedTextureSpec& s) {
    const int stripes = Cells(s.scale, 8);
    return [=](float u, float v) {
        const float su = u * stripes;
        const float stripe = su - std::floor(su);
        const bool band = static_cast<int>(su) % 2 == 0;
        Color c = band ? s.colorA : Mix(s.colorA, s.colorB, 0.35f);
        // Both are centred on 0 within their cell. The test below is then an ellipse reaching 0.2
        // of a cell across and about 0.28 along v.
        const float mu = stripe - 0.5f, mv = std::fmod(v * stripes * 2.0f, 1.0f) - 0.5f;
        if (!band && mu * mu + mv * mv * 0.5f < 0.04f) c = s.colorB;
        if (stripe < 0.03f || stripe > 0.97f) c = Mix(c, s.colorB, 0.6f);
        const float stain = Fbm(u, v, 4, 4, s.seed);
        // Stains scale the brightness between 0.8 and 1.15.
        c *= 0.8f + 0.35f * stain;
        c.a = 1.0f;
        return c;
    };
}

// Irregular stone blocks in offset rows with mortar.
Shade Stone(const GeneratedTextureSpec& s) {
    const int rows = Cells(s.scale, 4);
    return [=](float u, float v) {
        const float rv = v * rows;
        const int row = static_cast<int>(rv);
        // Half as many columns as rows makes blocks twice as wide as high, and odd rows shift by
        // half a block.
        const float ru = u * rows * 0.5f + (row % 2) * 0.5f;
        const int col = static_cast<int>(ru);
        const float fu = ru - col, fv = rv - row;
        // The horizontal distance is doubled to match the block's shape, so upright and level
        // mortar lines come out equally thick.
        const float edge = std::min(std::min(fu, 1.0f - fu) * 2.0f, std::min(fv, 1.0f - fv));
        const float rough = Fbm(u, v, 16, 3, s.seed);
        // The modulo gives a block cut by the tile's edge one tint on both sides: with 4 rows,
        // column 2 of an odd row hashes as column 0. The max avoids a modulo by zero when there is
        // one row.
        Color c = Mix(s.colorB, s.colorA, 0.4f + 0.6f * Hash(col % std::max(1, rows / 2), row, s.seed)) *
                  (0.75f + 0.4f * rough);
        // Roughness widens the mortar from 0.06 to 0.10, which makes the block outlines uneven.
        if (edge < 0.06f + 0.04f * rough) c = s.colorB * 0.6f;
        c.a = 1.0f;
        return c;
    };
}

// Grass: patchy green with fine blade streaks.
Shade Grass(const GeneratedTextureSpec& s) {
    return [=](float u, float v) {
        const float patches = Fbm(u, v, Cells(s.scale, 4), 3, s.seed);
        // Sampling v at a quarter of the rate stretches the noise along v into streaks.
        const float blades = Fbm(u, v * 0.25f, Cells(s.scale, 64), 1, s.seed + 9);
        Color c = Mix(s.colorB, s.colorA, patches * 0.6f + blades * 0.6f);
        c.a = 1.0f;
        return c;
    };
}

// Blends the two colours by five octaves of noise; the "dirt" entry reuses it with its own
// colours.
Shade Noise(const GeneratedTextureSpec& s) {
    return [=](float u, float v) {
        Color c = Mix(s.colorB, s.colorA, Fbm(u, v, Cells(s.scale, 8), 5, s.seed));
        c.a = 1.0f;
        return c;
    };
}

// Plaster and paper: a flat colour with soft blotches (and fibres for paper).
Shade Blotchy(const GeneratedTextureSpec& s, int fineFreq, float fine) {
    return [=](float u, float v) {
        Color c = Mix(s.colorB, s.colorA, 0.75f + 0.25f * Fbm(u, v, Cells(s.scale, 4), 4, s.seed));
        // The factor is centred on 1: with fine = 0.05 it runs from 0.95 to 1.05, so the mean
        // brightness holds.
        c *= 1.0f - fine + fine * 2.0f * Fbm(u, v, fineFreq, 1, s.seed + 3);
        c.a = 1.0f;
        return c;
    };
}

// Square floor tiles with grout.
Shade Tiles(const GeneratedTextureSpec& s) {
    const int n = Cells(s.scale, 4);
    return [=](float u, float v) {
        const float tu = u * n, tv = v * n;
        const int cu = static_cast<int>(tu), cv = static_cast<int>(tv);
        const float fu = tu - cu, fv = tv - cv;
        // Neighbouring tiles differ by one in a single index, so the parity of the sum alternates
        // the colours.
        const bool checker = (cu + cv) % 2 == 0;
        Color c = (checker ? s.colorA : Mix(s.colorA, s.colorB, 0.5f)) * (0.9f + 0.15f * Fbm(u, v, 8, 3, s.seed));
        if (std::min(std::min(fu, 1.0f - fu), std::min(fv, 1.0f - fv)) < 0.03f) c = s.colorB * 0.7f;
        c.a = 1.0f;
        return c;
    };
}

// Roof slates or shingles: overlapping courses, each slate offset half a slate from the course
// below, tinted on its own, with a shadow under the lower edge where the next course laps it.
Shade Shingles(const GeneratedTextureSpec& s) {
    const int courses = Cells(s.scale, 8);
    return [=](float u, float v) {
        const float cv = v * courses;
        const int course = static_cast<int>(cv);
        const float fv = cv - course;
        const float su = u * courses * 0.5f + (course % 2) * 0.5f;
        const int slate = static_cast<int>(su);
        const float fu = su - slate;
        // Columns repeat after this many slates, so the halves of a slate cut by the tile's edge
        // share a tint.
        const int wrap = std::max(1, courses / 2);
        const float tint = 0.75f + 0.4f * Hash(slate % wrap, course, s.seed);
        Color c = Mix(s.colorB, s.colorA, 0.55f + 0.45f * Fbm(u, v, 16, 3, s.seed)) * tint;
        c *= 0.6f + 0.4f * std::min(1.0f, fv * 4.0f);  // the lap's shadow along the course's lower edge
        if (std::min(fu, 1.0f - fu) < 0.02f) c = s.colorB * 0.5f;
        c.a = 1.0f;
        return c;
    };
}

// Riveted steel: wide panels with dark seams, a row of rivet heads along each panel's edges, faint
// brushing along the panel and stains.
Shade Plates(const GeneratedTextureSpec& s) {
    const int n = Cells(s.scale, 2);
    return [=](float u, float v) {
        // Twice as many panels along v as along u, so each is twice as wide as high.
        const float pu = u * n, pv = v * n * 2.0f;
        const int cu = static_cast<int>(pu), cv = static_cast<int>(pv);
        const float fu = pu - cu, fv = pv - cv;
        const float brushed = Fbm(u, v * 0.125f, 32, 2, s.seed);
        Color c = Mix(s.colorB, s.colorA, 0.55f + 0.25f * brushed + 0.2f * Hash(cu, cv, s.seed)) *
                  (0.85f + 0.25f * Fbm(u, v, 4, 3, s.seed + 5));
        const float edge = std::min(std::min(fu, 1.0f - fu) * 2.0f, std::min(fv, 1.0f - fv));
        // Returns before the rivets, so a rivet cannot brighten a seam.
        if (edge < 0.012f) return Color(s.colorB.r * 0.4f, s.colorB.g * 0.4f, s.colorB.b * 0.4f, 1.0f);
        // Rivets: small bright domes with a shadow, every eighth of a panel along its rim.
        const float ru = std::fmod(fu * 8.0f, 1.0f) - 0.5f, rv = std::fmod(fv * 8.0f, 1.0f) - 0.5f;
        const bool rim = std::min(fu, 1.0f - fu) < 0.0625f || std::min(fv, 1.0f - fv) < 0.0625f;
        const float d = ru * ru + rv * rv;
        // The highlight fades from full at d = 0 to nothing at d = 0.06, so the dome has no hard
        // rim.
        if (rim && d < 0.06f) c = Mix(c, s.colorA * 1.2f, 1.0f - d / 0.06f);
        c.a = 1.0f;
        return c;
    };
}

// A table row: the name to look up, the colours used when the spec leaves its own unset, and the
// maker. A null maker means one flat colour.
struct Generator {
    const char* name;
    Color a, b;
    std::function<Shade(const GeneratedTextureSpec&)> make;
};

// The array size must match the rows. Spare entries would have a null name, which FindGenerator
// must not compare with a string.
const std::array<Generator, 13>& Generators() {
    static const std::array<Generator, 13> table{{
        {"wood", {0.55f, 0.38f, 0.24f, 1}, {0.30f, 0.19f, 0.11f, 1}, Wood},
        {"wallpaper", {0.52f, 0.46f, 0.36f, 1}, {0.30f, 0.18f, 0.16f, 1}, Wallpaper},
        {"stone", {0.55f, 0.53f, 0.50f, 1}, {0.30f, 0.29f, 0.28f, 1}, Stone},
        {"grass", {0.32f, 0.50f, 0.20f, 1}, {0.12f, 0.24f, 0.08f, 1}, Grass},
        {"noise", {1, 1, 1, 1}, {0, 0, 0, 1}, Noise},
        {"plaster", {0.78f, 0.76f, 0.70f, 1}, {0.55f, 0.53f, 0.48f, 1},
         [](const GeneratedTextureSpec& s) { return Blotchy(s, 64, 0.05f); }},
        {"paper", {0.92f, 0.88f, 0.76f, 1}, {0.75f, 0.68f, 0.52f, 1},
         [](const GeneratedTextureSpec& s) { return Blotchy(s, 128, 0.08f); }},
        {"dirt", {0.40f, 0.31f, 0.22f, 1}, {0.20f, 0.15f, 0.10f, 1}, Noise},
        {"tiles", {0.80f, 0.78f, 0.74f, 1}, {0.25f, 0.25f, 0.25f, 1}, Tiles},
        {"shingles", {0.42f, 0.44f, 0.47f, 1}, {0.16f, 0.17f, 0.19f, 1}, Shingles},
        {"plates", {0.62f, 0.64f, 0.66f, 1}, {0.22f, 0.23f, 0.25f, 1}, Plates},
        {"white", {1, 1, 1, 1}, {1, 1, 1, 1}, nullptr},
        {"black", {0, 0, 0, 1}, {0, 0, 0, 1}, nullptr},
    }};
    return table;
}

const Generator* FindGenerator(const std::string& name) {
    for (const auto& g : Generators())
        if (name == g.name) return &g;
    return nullptr;
}

// Four zeros stand for an unset colour. Opaque black has alpha 1 and so can still be asked for;
// transparent black cannot.
bool IsZero(const Color& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f; }

}  // namespace

void GeneratedTextureSpec::DescribeFields(FieldTable<GeneratedTextureSpec>& t) {
    t.Field("generator", &GeneratedTextureSpec::generator);
    t.Field("size", &GeneratedTextureSpec::size);
    t.Field("colorA", &GeneratedTextureSpec::colorA);
    t.Field("colorB", &GeneratedTextureSpec::colorB);
    t.Field("scale", &GeneratedTextureSpec::scale);
    t.Field("seed", &GeneratedTextureSpec::seed);
}

bool TextureGenerator::IsGenerator(const std::string& name) { return FindGenerator(name) != nullptr; }

std::shared_ptr<Texture> TextureGenerator::Generate(const GeneratedTextureSpec& in) {
    const Generator* g = FindGenerator(in.generator);
    if (!g) return nullptr;
    // Defaults are filled into a copy, leaving the caller's spec as it was.
    GeneratedTextureSpec spec = in;
    if (IsZero(spec.colorA)) spec.colorA = g->a;
    if (IsZero(spec.colorB)) spec.colorB = g->b;
    // The spec's colour still wins here: "white" with a red colorA gives a red texture.
    if (!g->make) return Solid(spec.colorA);
    const int n = std::clamp(spec.size, 4, 2048);
    auto tex = std::make_shared<Texture>(n, n);
    const Shade shade = g->make(spec);
    // Sampling at pixel centres keeps u and v strictly between 0 and 1: n = 4 gives 0.125 to
    // 0.875. A cell index cast from u * cells therefore stays below the cell count.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) tex->SetPixel(x, y, shade((x + 0.5f) / n, (y + 0.5f) / n));
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture> TextureGenerator::GenerateSizeOnly(const GeneratedTextureSpec& spec) {
    const Generator* g = FindGenerator(spec.generator);
    if (!g) return nullptr;
    // Flat colours are made in full, because Solid has its own fixed size and ignores spec.size.
    if (!g->make) return Generate(spec);
    // Must clamp as Generate does, or the two would report different sizes for one spec.
    const int n = std::clamp(spec.size, 4, 2048);
    return Texture::WithoutPixels(n, n);
}

std::shared_ptr<Texture> TextureGenerator::Missing() {
    auto tex = Solid(Color(1.0f, 0.0f, 1.0f, 1.0f));
    tex->MarkMissing();
    return tex;
}

// Every pixel is equal, so filtering and mipmaps would add work without changing the picture.
std::shared_ptr<Texture> TextureGenerator::Solid(const Color& c) {
    auto tex = std::make_shared<Texture>(4, 4);
    tex->Fill(c);
    tex->filter = TextureFilter::Point;
    tex->mipmaps = false;
    return tex;
}

}  // namespace pf

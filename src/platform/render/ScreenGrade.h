#pragma once
#include <cstdint>

#include "platform/math/Vec.h"

namespace pf {

class Material;

// The per-pixel part of an image effect (vignette, colour blend, scanlines, gamma) and the horror
// bulge, which the vertices draw. When an effect material does nothing more this frame (the
// horror effect always, the security feed without tearing, the dream effect always), the
// renderer applies it while drawing the surfaces and skips the full-screen pass: one pass less a
// frame for software GL.
struct ScreenGrade {
    enum Kind { None = 0, Horror = 1, Dream = 2, Feed = 3 };
    int kind = None;
    Vec4 params{0.0f};  // horror: vignette, gamma, bulge; dream: horror blend, gamma; feed: horror blend, gamma, scanlines
    Vec4 tint{1.0f};
    const Material* material = nullptr;  // the material it stands for, at this version
    std::uint32_t version = 0;

    // The grade a material's effect comes to this frame; false when it needs the full-screen pass.
    static bool For(const Material& material, ScreenGrade& out);
};

}  // namespace pf

/*
 * Maps an effect material to a grade by its shader name, packing the effect's numbers into one
 * vector whose slots depend on the kind.
 */
#include "platform/render/ScreenGrade.h"

#include "platform/render/Material.h"

namespace pf {

bool ScreenGrade::For(const Material& m, ScreenGrade& out) {
    // Clears a reused `out`, so no tint or kind is left over from an earlier material.
    out = ScreenGrade{};
    out.material = &m;
    out.version = m.version();
    const std::string& shader = m.shaderName();
    if (shader == "copy") return true;
    if (shader == "horror") {
        // The bulge is drawn by the surfaces' vertices (bulge.glsl): no full-screen pass for it.
        out.kind = Horror;
        out.params = Vec4(m.GetFloat("_Vignette"), m.GetFloat("_Gamma"), m.GetFloat("_BulgeAmount"), 0.0f);
        return true;
    }
    if (shader == "dream") {
        out.kind = Dream;
        out.params = Vec4(m.GetFloat("_HorrorBlend"), m.GetFloat("_Gamma"), 0.0f, 0.0f);
        out.tint = m.GetColor("_DreamTint");
        return true;
    }
    if (shader == "crt") {
        // A blend at or below the threshold counts as none, which is why params.x is written as 0.
        if (m.GetFloat("_HorrorBlend") > 0.001f) return false;
        out.kind = Feed;
        out.params = Vec4(0.0f, m.GetFloat("_Gamma"), m.GetFloat("_Scanlines"), 0.0f);
        return true;
    }
    return false;
}

}  // namespace pf

#pragma once
#include <array>

#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"

namespace pf {

enum class FogMode { Linear, Exponential, ExponentialSquared };
inline std::array<EnumEntry<FogMode>, 3> EnumEntries(FogMode) {
    return {{{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential},
             {"ExponentialSquared", FogMode::ExponentialSquared}}};
}

// The scene's look that is not tied to one object: fog, ambient light and the sky colours that a
// camera clearing to the sky draws. A scene authors them with a SceneLighting component; loading
// a scene starts from the defaults. Code switches fog with RenderSettings::fog = false.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.05f;
    static inline float fogStartDistance = 0.0f;  // linear fog
    static inline float fogEndDistance = 30.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.22f, 1.0f};
    static inline Color skyColor{0.35f, 0.45f, 0.6f, 1.0f};      // overhead
    static inline Color horizonColor{0.7f, 0.72f, 0.75f, 1.0f};
    static inline Color groundColor{0.2f, 0.19f, 0.18f, 1.0f};   // below the horizon

    static void Reset();
    // How much of the fog colour covers a point at this distance (0 none, 1 all).
    static float FogAmount(float distance);
};

}  // namespace pf

/*
 * Restores the shared look to its defaults and turns a distance into fog cover. The settings are
 * static, so a value stays until something writes it again.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace pf {

// Repeats the header's initial values; change both together.
void RenderSettings::Reset() {
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.05f;
    fogStartDistance = 0.0f;
    fogEndDistance = 30.0f;
    ambientLight = Color(0.2f, 0.2f, 0.22f, 1.0f);
    skyColor = Color(0.35f, 0.45f, 0.6f, 1.0f);
    horizonColor = Color(0.7f, 0.72f, 0.75f, 1.0f);
    groundColor = Color(0.2f, 0.19f, 0.18f, 1.0f);
}

float RenderSettings::FogAmount(float distance) {
    if (!fog) return 0.0f;
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            // The floor avoids dividing by zero when start and end meet. From 0 to 30, distance 15
            // gives 0.5.
            const float span = std::max(fogEndDistance - fogStartDistance, 1e-4f);
            visible = (fogEndDistance - distance) / span;
            break;
        }
        case FogMode::Exponential: visible = std::exp(-fogDensity * distance); break;
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            // Density 0.05 at distance 20 leaves exp(-1), about 0.37, visible.
            visible = std::exp(-d * d);
            break;
        }
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace pf

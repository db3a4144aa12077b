/*
 * Copies one component's authored look into the global render settings. Apply overwrites all ten,
 * so when several components apply, the last one wins. A new setting needs a line in both Apply
 * and DescribeFields, and one in RenderSettings::Reset, or it would carry over from one scene to
 * the next.
 */
#include "platform/render/SceneLighting.h"

namespace pf {

void SceneLighting::Apply() const {
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::skyColor = skyColor;
    RenderSettings::horizonColor = horizonColor;
    RenderSettings::groundColor = groundColor;
}

// Lists the same ten settings that Apply copies, under their member names.
void SceneLighting::DescribeFields(FieldTable<SceneLighting>& t) {
    t.Field("fog", &SceneLighting::fog);
    t.Field("fogColor", &SceneLighting::fogColor);
    t.Field("fogMode", &SceneLighting::fogMode);
    t.Field("fogDensity", &SceneLighting::fogDensity);
    t.Field("fogStartDistance", &SceneLighting::fogStartDistance);
    t.Field("fogEndDistance", &SceneLighting::fogEndDistance);
    t.Field("ambientLight", &SceneLighting::ambientLight);
    t.Field("skyColor", &SceneLighting::skyColor);
    t.Field("horizonColor", &SceneLighting::horizonColor);
    t.Field("groundColor", &SceneLighting::groundColor);
}

}  // namespace pf

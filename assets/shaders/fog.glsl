// Scene fog: x = mode (0 off, 1 linear, 2 exponential, 3 exponential squared), y = density,
// z = start, w = end of linear fog. FogVisible is how much of the surface shows through.
uniform vec4 pf_FogColor;
uniform vec4 pf_FogParams;
uniform vec3 pf_CameraPos;

float FogVisible(vec3 worldPos) {
    if (pf_FogParams.x < 0.5) return 1.0;
    float d = distance(worldPos, pf_CameraPos);
    float visible;
    if (pf_FogParams.x < 1.5) {
        visible = (pf_FogParams.w - d) / max(pf_FogParams.w - pf_FogParams.z, 1e-4);
    } else if (pf_FogParams.x < 2.5) {
        visible = exp(-pf_FogParams.y * d);
    } else {
        float k = pf_FogParams.y * d;
        visible = exp(-k * k);
    }
    return clamp(visible, 0.0, 1.0);
}

// The everyday horror look of the player's view: a dark vignette, and while the Ruveva is seen a
// lens bulge (_BulgeAmount 0..1) that swells the middle of the picture, with colour fringes.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _BulgeAmount;
uniform float _Gamma;
uniform float _Vignette;

#include "grade.glsl"

vec2 Bulge(vec2 uv, float amount) {
    vec2 c = uv - 0.5;
    float aspect = pf_ScreenSize.x / max(pf_ScreenSize.y, 1.0);
    float r = length(c * vec2(aspect, 1.0)) / length(vec2(aspect, 1.0) * 0.5);
    // Sample nearer the centre in the middle: the middle is magnified, the edges stay put.
    float scale = 1.0 - amount * 0.6 * (1.0 - clamp(r * r, 0.0, 1.0));
    return 0.5 + c * scale;
}

void main() {
    // Without bulge the surfaces do this effect themselves (see grade.glsl), so this pass bulges.
    float b = clamp(_BulgeAmount, 0.0, 1.0);
    vec3 color;
    color.r = texture(_MainTex, Bulge(vUv, b * 1.06)).r;
    color.g = texture(_MainTex, Bulge(vUv, b)).g;
    color.b = texture(_MainTex, Bulge(vUv, b * 0.94)).b;
    fragColor = vec4(HorrorGrade(color, vUv, _Vignette, _Gamma), 1.0);
}

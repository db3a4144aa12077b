// The everyday horror look of the player's view: a dark vignette, and while the Ruveva is seen a
// lens bulge (_BulgeAmount 0..1) that swells the middle of the picture, with a red fringe.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _BulgeAmount;
uniform float _Gamma;
uniform float _Vignette;

#include "grade.glsl"

void main() {
    // Without bulge the surfaces do this effect themselves (see grade.glsl), so this pass bulges:
    // it samples nearer the centre in the middle, so the middle is magnified and the edges stay
    // put; red swells a little more than the rest (a blood-red fringe).
    vec2 c = vUv - 0.5;
    vec2 aspect = vec2(pf_ScreenSize.x / max(pf_ScreenSize.y, 1.0), 1.0);
    vec2 a = c * aspect;
    float r2 = clamp(dot(a, a) / dot(aspect * 0.5, aspect * 0.5), 0.0, 1.0);  // 0 centre, 1 corners
    float swell = clamp(_BulgeAmount, 0.0, 1.0) * 0.6 * (1.0 - r2);
    vec3 color = texture(_MainTex, 0.5 + c * (1.0 - swell)).rgb;
    color.r = texture(_MainTex, 0.5 + c * (1.0 - swell * 1.08)).r;
    fragColor = vec4(HorrorGrade(color, vUv, _Vignette, _Gamma), 1.0);
}

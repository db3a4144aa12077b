// The security feed: a grainy, green-grey camera picture with scanlines; _HorrorBlend (0..1)
// adds interference: rows torn sideways, snow and a red cast.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _HorrorBlend;
uniform float _Gamma;
uniform float _Scanlines;

#include "grade.glsl"

void main() {
    float h = clamp(_HorrorBlend, 0.0, 1.0);
    float row = floor(vUv.y * pf_ScreenSize.y / 3.0);
    vec2 uv = vec2(vUv.x + (GradeHash(vec2(row, floor(pf_Time * 30.0))) - 0.5) * 0.08 * h, vUv.y);
    fragColor = vec4(FeedGrade(texture(_MainTex, uv).rgb, vUv, gl_FragCoord.xy, h, _Gamma, _Scanlines), 1.0);
}

// The dream levels: a pale, glowing, blue-grey picture (_DreamTint); _HorrorBlend (0..1) blends
// it into the horror colouring, a harsh blood-red picture.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _HorrorBlend;
uniform float _Gamma;
uniform vec4 _DreamTint;

#include "grade.glsl"

void main() {
    fragColor = vec4(DreamGrade(texture(_MainTex, vUv).rgb, vUv, _HorrorBlend, _DreamTint.rgb, _Gamma), 1.0);
}

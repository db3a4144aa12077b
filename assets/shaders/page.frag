// A journal page: the page picture (_Overlay) printed on paper (_MainTex). _Reveal1.._Reveal4 hide
// the top-left, top-right, bottom-left and bottom-right quarter (1 hidden, 0 shown): a hidden
// quarter shows blank, darker paper, as if that piece of the page were still missing.
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _Overlay;
uniform float _Reveal1;
uniform float _Reveal2;
uniform float _Reveal3;
uniform float _Reveal4;

#include "grade.glsl"

void main() {
    vec4 paper = texture(_MainTex, vUv) * _Color;
    vec4 print = texture(_Overlay, vUv);
    // A slightly ragged split between the quarters.
    float wobble = 0.012 * sin(vUv.y * 53.0) + 0.008 * sin(vUv.x * 71.0);
    float right = step(0.5 + wobble, vUv.x);
    float top = step(0.5 - wobble, vUv.y);
    float hide = mix(mix(_Reveal3, _Reveal4, right), mix(_Reveal1, _Reveal2, right), top);
    vec3 shown = mix(paper.rgb, print.rgb, print.a);
    vec3 blank = paper.rgb * 0.72;
    fragColor = vec4(Grade(mix(shown, blank, clamp(hide, 0.0, 1.0))), paper.a);
}

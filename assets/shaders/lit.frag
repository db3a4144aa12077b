// Textured surfaces: the lighting, fog and glow rim come from the vertices (lit.vert).
in vec2 vUv;
in vec3 vLight;
in float vFog;
in float vRim;
out vec4 fragColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _HighlightGlow;
uniform vec4 _HighlightColor;
uniform vec4 pf_FogColor;
uniform float pf_GlowPulse;  // 0.5..1, the glow's beat

#include "grade.glsl"

void main() {
    vec4 albedo = texture(_MainTex, vUv) * _Color;
    vec3 color = albedo.rgb * vLight + _EmissionColor.rgb;
    // The glow of a thing the player can tap: a warm pulsing rim and a lift of the whole surface
    // (no branch: software GL would run it anyway; the pulse comes from the CPU).
    float glow = _HighlightGlow * pf_GlowPulse;
    color += _HighlightColor.rgb * (glow * (0.25 + 0.75 * vRim));
    color *= 1.0 + 0.175 * _HighlightGlow;
    fragColor = vec4(Grade(mix(pf_FogColor.rgb, color, vFog)), albedo.a);
}

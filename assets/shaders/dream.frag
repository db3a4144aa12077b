// The dream levels: a pale, soft, blue-grey picture (_DreamTint); _HorrorBlend (0..1) blends it
// into the horror colouring, a harsh blood-red picture.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _HorrorBlend;
uniform float _Gamma;
uniform vec4 _DreamTint;
uniform vec2 pf_ScreenSize;

#include "gamma.glsl"

void main() {
    vec2 px = 1.5 / max(pf_ScreenSize, vec2(1.0));
    vec3 sharp = texture(_MainTex, vUv).rgb;
    vec3 soft = (texture(_MainTex, vUv + vec2(px.x, px.y)).rgb + texture(_MainTex, vUv - vec2(px.x, px.y)).rgb +
                 texture(_MainTex, vUv + vec2(px.x, -px.y)).rgb + texture(_MainTex, vUv - vec2(px.x, -px.y)).rgb) * 0.25;
    vec3 base = mix(sharp, soft, 0.5);
    float luma = dot(base, vec3(0.299, 0.587, 0.114));
    vec3 dream = mix(vec3(luma), base, 0.45) * _DreamTint.rgb + vec3(0.04);
    float hard = smoothstep(0.05, 0.6, luma);
    vec3 horror = vec3(0.15 + hard * 1.1, hard * 0.12, hard * 0.1);
    vec3 color = mix(dream, horror, clamp(_HorrorBlend, 0.0, 1.0));
    fragColor = vec4(ApplyGamma(color, _Gamma), 1.0);
}

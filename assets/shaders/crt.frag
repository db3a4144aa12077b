// The security feed: a grainy, green-grey camera picture with scanlines; _HorrorBlend (0..1)
// adds interference: rows torn sideways, snow and a red cast.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform float _HorrorBlend;
uniform float _Gamma;
uniform float _Scanlines;
uniform float pf_Time;
uniform vec2 pf_ScreenSize;

#include "gamma.glsl"

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    float h = clamp(_HorrorBlend, 0.0, 1.0);
    float row = floor(vUv.y * pf_ScreenSize.y / 3.0);
    float tear = (Hash(vec2(row, floor(pf_Time * 30.0))) - 0.5) * 0.08 * h;
    vec2 uv = vec2(vUv.x + tear, vUv.y);
    vec3 src = texture(_MainTex, uv).rgb;
    float luma = dot(src, vec3(0.299, 0.587, 0.114));
    vec3 feed = mix(vec3(luma) * vec3(0.85, 1.0, 0.88), src, 0.25);
    float grain = Hash(vUv * pf_ScreenSize + fract(pf_Time) * 91.0);
    feed += (grain - 0.5) * (0.06 + 0.5 * h);
    feed = mix(feed, vec3(luma * 1.3, luma * 0.2, luma * 0.2), h * 0.6);
    float lines = 1.0 - _Scanlines * (0.5 + 0.5 * sin(vUv.y * pf_ScreenSize.y * 3.14159));
    vec2 c = vUv - 0.5;
    float vignette = 1.0 - dot(c, c) * 1.4;
    fragColor = vec4(ApplyGamma(feed * lines * vignette, _Gamma), 1.0);
}

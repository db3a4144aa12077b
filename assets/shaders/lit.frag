// Textured surfaces lit by up to four lights, with ambient light, fog and the interactive glow.
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Tiling;
uniform float _WorldTiling;
uniform vec4 _EmissionColor;
uniform float _HighlightGlow;
uniform vec4 _HighlightColor;

uniform vec3 pf_Ambient;
uniform float pf_Time;
uniform int pf_LightCount;
uniform vec4 pf_LightPos[4];    // xyz position, w kind (0 directional, 1 point, 2 spot)
uniform vec4 pf_LightColor[4];  // rgb colour times intensity, w range
uniform vec4 pf_LightDir[4];    // xyz direction it shines, z cone: w = cos(outer half angle)

#include "fog.glsl"

vec2 SurfaceUv(vec3 n) {
    if (_WorldTiling <= 0.0) return vUv * _Tiling;
    // Level boxes of any size keep the same texel size: map by the face's dominant axis.
    vec3 a = abs(n);
    vec2 uv = a.x > a.y && a.x > a.z ? vWorldPos.zy : (a.y > a.z ? vWorldPos.xz : vWorldPos.xy);
    return uv * _WorldTiling;
}

void main() {
    vec3 n = normalize(vNormal);
    vec4 albedo = texture(_MainTex, SurfaceUv(n)) * _Color;
    vec3 light = pf_Ambient;
    for (int i = 0; i < pf_LightCount; ++i) {
        vec3 toLight;
        float fade = 1.0;
        if (pf_LightPos[i].w < 0.5) {
            toLight = -pf_LightDir[i].xyz;
        } else {
            vec3 d = pf_LightPos[i].xyz - vWorldPos;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float t = clamp(1.0 - dist / pf_LightColor[i].w, 0.0, 1.0);
            fade = t * t;
            if (pf_LightPos[i].w > 1.5) {
                float cosAngle = dot(-toLight, pf_LightDir[i].xyz);
                float outer = pf_LightDir[i].w;
                fade *= smoothstep(outer, mix(outer, 1.0, 0.25), cosAngle);
            }
        }
        // Slightly wrapped diffuse: old rooms lit by bulbs look softer than a hard terminator.
        float diffuse = clamp((dot(n, toLight) + 0.15) / 1.15, 0.0, 1.0);
        light += pf_LightColor[i].rgb * diffuse * fade;
    }
    vec3 color = albedo.rgb * light + _EmissionColor.rgb;
    if (_HighlightGlow > 0.0) {
        // The glow of a thing the player can tap: a warm pulsing rim and a lift of the whole surface.
        vec3 toEye = normalize(pf_CameraPos - vWorldPos);
        float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 2.0);
        float pulse = 0.75 + 0.25 * sin(pf_Time * 4.0);
        color += _HighlightColor.rgb * _HighlightGlow * pulse * (0.25 + 0.75 * rim);
        color = mix(color, color * 1.35, _HighlightGlow * 0.5);
    }
    fragColor = vec4(ApplyFog(color, vWorldPos), albedo.a);
}

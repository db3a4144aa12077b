// Lit surfaces, lit at their vertices: up to four lights, ambient light, fog and the rim of the
// interactive glow are worked out here (level geometry has a vertex about every metre), so the
// pixels only texture and mix.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 pf_Model;
uniform mat4 pf_ViewProj;
uniform mat3 pf_NormalMatrix;
uniform vec3 pf_Ambient;
uniform int pf_LightCount;
uniform vec4 pf_LightPos[4];    // xyz position, w kind (0 directional, 1 point, 2 spot)
uniform vec4 pf_LightColor[4];  // rgb colour times intensity, w range
uniform vec4 pf_LightDir[4];    // xyz direction it shines, w cos(half the spot cone)
uniform float _Tiling;
uniform float _WorldTiling;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _HighlightGlow;
uniform vec4 _HighlightColor;
uniform float pf_GlowPulse;  // 0.5..1, the glow's beat
// UNTEXTURED 1: the pixels sample no texture (see lit.frag); pf_Albedo stands in for it.
#ifndef UNTEXTURED
#define UNTEXTURED 0
#endif
#if UNTEXTURED
uniform vec3 pf_Albedo;  // what the texture would give: white without one, its mean colour deep in fog
#endif

#include "fog.glsl"
#include "bulge.glsl"

// The pixel's colour is texture * vLight + vAdd: tint, light, glow, fog and the horror vignette
// all folded in here.
out vec2 vUv;
out vec3 vLight;
out vec3 vAdd;

void main() {
    vec4 world = pf_Model * vec4(aPosition, 1.0);
    vec3 n = normalize(pf_NormalMatrix * aNormal);
    if (_WorldTiling > 0.0) {
        // Level boxes of any size keep the same texel size: map by the face's dominant axis.
        vec3 a = abs(n);
        vUv = (a.x > a.y && a.x > a.z ? world.zy : (a.y > a.z ? world.xz : world.xy)) * _WorldTiling;
    } else {
        vUv = aUv * _Tiling;
    }
    vec3 light = pf_Ambient;
    for (int i = 0; i < pf_LightCount; ++i) {
        vec3 toLight;
        float fade = 1.0;
        if (pf_LightPos[i].w < 0.5) {
            toLight = -pf_LightDir[i].xyz;
        } else {
            vec3 d = pf_LightPos[i].xyz - world.xyz;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float t = clamp(1.0 - dist / pf_LightColor[i].w, 0.0, 1.0);
            fade = t * t;
            if (pf_LightPos[i].w > 1.5) {
                float outer = pf_LightDir[i].w;
                fade *= smoothstep(outer, mix(outer, 1.0, 0.25), dot(-toLight, pf_LightDir[i].xyz));
            }
        }
        // Slightly wrapped diffuse: old rooms lit by bulbs look softer than a hard terminator.
        light += pf_LightColor[i].rgb * clamp((dot(n, toLight) + 0.15) / 1.15, 0.0, 1.0) * fade;
    }
    // The glow of a thing the player can tap: a warm pulsing rim and a lift of the whole surface.
    float rim = 1.0 - clamp(dot(n, normalize(pf_CameraPos - world.xyz)), 0.0, 1.0);
    float lift = 1.0 + 0.175 * _HighlightGlow;
    vec3 add = (_EmissionColor.rgb + _HighlightColor.rgb * (_HighlightGlow * pf_GlowPulse * (0.25 + 0.75 * rim * rim))) * lift;
    float fog = FogVisible(world.xyz);
    gl_Position = Bulge(pf_ViewProj * world);
    float vignette = VertexVignette(gl_Position);
    vLight = _Color.rgb * light * (lift * fog * vignette);
#if UNTEXTURED
    vLight *= pf_Albedo;
#endif
    vAdd = (add * fog + pf_FogColor.rgb * (1.0 - fog)) * vignette;
}

// Textured lit surfaces. Everything but the texture comes from the vertices (lit.vert): the
// light, tint, glow and fog are one multiply and one add here, which software GL needs.
in vec2 vUv;
in vec3 vLight;
in vec3 vAdd;
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform vec4 _Color;

#include "grade.glsl"

// UNTEXTURED 1: no texture is sampled: the material has none, or the surface lies so deep in the
// fog that the texture's mean colour (folded into vLight) looks the same.
#ifndef UNTEXTURED
#define UNTEXTURED 0
#endif

void main() {
#if UNTEXTURED
    vec4 albedo = vec4(1.0);
#else
    vec4 albedo = texture(_MainTex, vUv);
#endif
    fragColor = vec4(GradeShaded(albedo.rgb * vLight + vAdd), albedo.a * _Color.a);
}

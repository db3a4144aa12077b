// Meshes in world space; the fragment shaders light, fog and texture them.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 pf_Model;
uniform mat4 pf_ViewProj;
uniform mat3 pf_NormalMatrix;

#include "bulge.glsl"

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;

void main() {
    vec4 world = pf_Model * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = pf_NormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = Bulge(pf_ViewProj * world);
}

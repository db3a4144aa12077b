// Camera-facing sprites, expanded on the CPU.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 pf_ViewProj;
#include "bulge.glsl"
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = Bulge(pf_ViewProj * vec4(aPosition, 1.0));
}

// What a camera shows where nothing was drawn: the sky (overhead colour, horizon and ground by
// the view direction of each pixel), or its solid background colour when the screen grade has to
// reach the background too.
in vec2 vUv;
out vec4 fragColor;
uniform mat4 pf_InvViewProj;
uniform vec3 pf_CameraPos;
// SKY_SOLID 1: a solid colour (pf_SkyColor) instead of the sky.
#ifndef SKY_SOLID
#define SKY_SOLID 0
#endif
uniform vec4 pf_SkyColor;
uniform vec4 pf_HorizonColor;
uniform vec4 pf_GroundColor;

#include "grade.glsl"

void main() {
#if SKY_SOLID
    vec3 color = pf_SkyColor.rgb;
#else
    vec4 far = pf_InvViewProj * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - pf_CameraPos);
    vec3 color = dir.y >= 0.0 ? mix(pf_HorizonColor.rgb, pf_SkyColor.rgb, pow(dir.y, 0.6))
                              : mix(pf_HorizonColor.rgb, pf_GroundColor.rgb, pow(-dir.y, 0.35));
#endif
    fragColor = vec4(Grade(color), 1.0);
}

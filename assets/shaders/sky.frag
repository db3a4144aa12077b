// What a camera shows where nothing was drawn: the sky (overhead colour, horizon and ground by
// the view direction of each pixel), or its solid background colour when the screen grade has to
// reach the background too. The sky covers much of an outdoor picture, so its curves are cheap
// stand-ins for powers (software GL computes a pow from a log and an exp, for both sides of a
// branch): height^0.6 above the horizon, depth^0.35 below it, within a hundredth or so.
in vec3 vDir;
out vec4 fragColor;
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
    float y = vDir.y * inversesqrt(dot(vDir, vDir));
    float a = abs(y);
    float r = sqrt(a), q = sqrt(r), e = sqrt(q);  // a^0.5, a^0.25, a^0.125
    bool up = y >= 0.0;
    float t = (up ? r : q) * e;
    vec3 color = mix(pf_HorizonColor.rgb, up ? pf_SkyColor.rgb : pf_GroundColor.rgb, t);
#endif
    fragColor = vec4(Grade(color), 1.0);
}

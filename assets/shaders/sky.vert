// The sky over the parts of the screen where it can show (the renderer sends rectangles of the
// screen, or one triangle over all of it), carrying the view direction of each corner: a point on
// the far plane moves linearly across the screen, so the pixels get it by interpolation instead of
// unprojecting it themselves. While the horror bulge is on the corners move with the lens, as the
// surfaces' vertices do.
layout(location = 0) in vec2 aCorner;  // -1..1 over the screen
uniform mat4 pf_InvViewProj;
uniform vec3 pf_CameraPos;
out vec3 vDir;

#include "bulge.glsl"

void main() {
    vec4 far = pf_InvViewProj * vec4(aCorner, 1.0, 1.0);
    vDir = far.xyz / far.w - pf_CameraPos;
    gl_Position = Bulge(vec4(aCorner, 0.99999, 1.0));
}

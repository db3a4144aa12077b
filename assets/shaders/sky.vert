// The sky's one triangle over the whole screen (as fullscreen.vert), carrying the view direction
// of each corner: a point on the far plane moves linearly across the screen, so the pixels get it
// by interpolation instead of unprojecting it themselves.
uniform mat4 pf_InvViewProj;
uniform vec3 pf_CameraPos;
out vec2 vUv;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.99999, 1.0);
    vec4 far = pf_InvViewProj * vec4(gl_Position.xy, 1.0, 1.0);
    vDir = far.xyz / far.w - pf_CameraPos;
}

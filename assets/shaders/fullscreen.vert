// One triangle over the whole screen; vUv runs 0..1 over the picture. Its depth sits just in
// front of the far plane, so the sky pass can use GL_LESS, with which software GL skips the pixels
// already covered before shading them (with GL_LEQUAL it shades them all).
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.99999, 1.0);
}

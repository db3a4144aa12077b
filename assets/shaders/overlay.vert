// The screen-space layer (HUD, menus): positions in pixels from the bottom-left.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 pf_ScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / pf_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}

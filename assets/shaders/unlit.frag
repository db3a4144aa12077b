// Texture times colour, no lights: lamp bulbs, signs, sprites, glows.
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Tiling;

void main() {
    fragColor = texture(_MainTex, vUv * _Tiling) * _Color;
}

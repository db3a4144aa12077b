// Texture times colour, no lights: lamp bulbs, signs, sprites, glows.
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Tiling;

#include "grade.glsl"

void main() {
    vec4 c = texture(_MainTex, vUv * _Tiling) * _Color;
    fragColor = vec4(Grade(c.rgb), c.a);
}

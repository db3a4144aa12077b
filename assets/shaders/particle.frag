in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
#include "grade.glsl"

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(Grade(c.rgb), c.a);
}

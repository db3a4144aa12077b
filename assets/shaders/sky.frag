// Clearing to the sky: overhead colour, horizon and ground, by the view direction of each pixel.
in vec2 vUv;
out vec4 fragColor;
uniform mat4 pf_InvViewProj;
uniform vec3 pf_CameraPos;
uniform vec4 pf_SkyColor;
uniform vec4 pf_HorizonColor;
uniform vec4 pf_GroundColor;

void main() {
    vec4 far = pf_InvViewProj * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - pf_CameraPos);
    vec3 color = dir.y >= 0.0 ? mix(pf_HorizonColor.rgb, pf_SkyColor.rgb, pow(dir.y, 0.6))
                              : mix(pf_HorizonColor.rgb, pf_GroundColor.rgb, pow(-dir.y, 0.35));
    fragColor = vec4(color, 1.0);
}

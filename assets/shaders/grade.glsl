// A camera's screen grade: the per-pixel part of its image effect. The effect shaders apply it to
// the finished picture; when an effect needs nothing more this frame (no bulge, no tearing) the
// surfaces apply it themselves as they are drawn and the full-screen pass is skipped.
// The renderer compiles one program per GRADE (0 none, 1 horror, 2 dream, 3 security feed):
// software GL runs both sides of every branch, so the choice is made before compiling.
#ifndef GRADE
#define GRADE 0
#endif
uniform vec4 pf_GradeParams;  // horror: vignette, gamma; dream: horror blend, gamma; feed: horror blend, gamma, scanlines
uniform vec4 pf_GradeTint;    // dream tint
uniform vec4 pf_GradeVignette;  // horror: pixel position to vignette offset (scale xy, offset zw)
uniform vec2 pf_ScreenSize;
uniform vec2 pf_InvScreenSize;
uniform float pf_Time;

#include "gamma.glsl"

float GradeHash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 HorrorGrade(vec3 c, vec2 uv, float vignette, float gamma) {
    vec2 d = (uv - 0.5) * sqrt(vignette * 2.2);
    return ApplyGamma(c * (1.0 - dot(d, d)), gamma);
}

// Pale, blue-grey and glowing; `blend` (0..1) turns it into a harsh blood-red picture.
vec3 DreamGrade(vec3 c, vec2 uv, float blend, vec3 tint, float gamma) {
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    vec2 d = uv - 0.5;
    vec3 dream = mix(vec3(luma), c, 0.45) * tint + vec3(0.05) + 0.08 * (1.0 - dot(d, d) * 3.0);
    float hard = smoothstep(0.05, 0.6, luma);
    vec3 horror = vec3(0.15 + hard * 1.1, hard * 0.12, hard * 0.1);
    return ApplyGamma(mix(dream, horror, clamp(blend, 0.0, 1.0)), gamma);
}

// A grainy green-grey camera picture with scanlines; `blend` adds snow and a red cast.
vec3 FeedGrade(vec3 c, vec2 uv, vec2 pixel, float blend, float gamma, float scanlines) {
    float h = clamp(blend, 0.0, 1.0);
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    vec3 feed = mix(vec3(luma) * vec3(0.85, 1.0, 0.88), c, 0.25);
    feed += (GradeHash(pixel + fract(pf_Time) * 91.0) - 0.5) * (0.06 + 0.5 * h);
    feed = mix(feed, vec3(luma * 1.3, luma * 0.2, luma * 0.2), h * 0.6);
    feed *= 1.0 - scanlines * (0.5 + 0.5 * sin(pixel.y * 3.14159 / 1.5));
    vec2 d = uv - 0.5;
    return ApplyGamma(feed * (1.0 - dot(d, d) * 1.4), gamma);
}

vec3 Grade(vec3 c) {
#if GRADE == 0
    return c;
#elif GRADE == 1
    // The vignette as the renderer precomputed it: pf_GradeVignette turns the pixel position into
    // an offset from the centre whose length squared is the darkening (HorrorGrade, cheaper).
    vec2 d = gl_FragCoord.xy * pf_GradeVignette.xy + pf_GradeVignette.zw;
    return ApplyGamma(c * (1.0 - dot(d, d)), pf_GradeParams.y);
#else
    vec2 uv = gl_FragCoord.xy * pf_InvScreenSize;
#if GRADE == 2
    return DreamGrade(c, uv, pf_GradeParams.x, pf_GradeTint.rgb, pf_GradeParams.y);
#else
    return FeedGrade(c, uv, gl_FragCoord.xy, pf_GradeParams.x, pf_GradeParams.y, pf_GradeParams.z);
#endif
#endif
}

// Grade for surfaces whose vertices took in the horror vignette (lit.vert): only the rest here.
vec3 GradeShaded(vec3 c) {
#if GRADE == 1
    return ApplyGamma(c, pf_GradeParams.y);
#else
    return Grade(c);
#endif
}

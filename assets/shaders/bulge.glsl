// The horror bulge, done by the vertices: while the Ruveva is seen the middle of the picture
// swells (pf_GradeParams.z, the material's _BulgeAmount 0..1) and the edges stay put. It is the
// same lens as horror.frag's full-screen pass, turned round: that pass shows at screen point p
// what lies at p * (1 - s * (1 - r^2)); here each vertex moves from where it lies to the p that
// shows it, so software GL needs no extra pass over every pixel. Level surfaces have a vertex
// about every half metre, so their edges bend with the lens.
#ifndef GRADE
#define GRADE 0
#endif
#if GRADE == 1
uniform vec4 pf_GradeParams;
uniform vec4 pf_GradeVignette;  // zw: minus half the vignette's reach (see grade.glsl)
uniform vec2 pf_ScreenSize;

// The horror vignette at a vertex where it shows (1 none, 0 black), for surfaces that fold it
// into their vertex colour (GradeShaded in grade.glsl) instead of darkening every pixel. Off the
// screen a vertex carries the value at the screen's edge, so big triangles do not darken inwards.
float VertexVignette(vec4 clip) {
    vec2 shown = clip.w > 0.0 ? clamp(clip.xy / clip.w, -1.0, 1.0) : vec2(0.0);
    vec2 d = shown * -pf_GradeVignette.zw;
    return max(1.0 - dot(d, d), 0.0);
}

vec4 Bulge(vec4 clip) {
    float s = clamp(pf_GradeParams.z, 0.0, 1.0) * 0.6;
    if (s <= 0.0 || clip.w <= 0.0) return clip;
    vec2 aspect = vec2(pf_ScreenSize.x / max(pf_ScreenSize.y, 1.0), 1.0);
    vec2 shown = clip.xy / clip.w;            // where the vertex lies on the plain picture
    float r = length(shown * aspect) / length(aspect);  // 0 centre, 1 corners
    if (r >= 1.0 || r <= 1e-5) return clip;
    // Solve r = q * (1 - s + s * q^2) for the radius q it is shown at (rising in q: Newton).
    float q = r;
    for (int i = 0; i < 3; ++i) q -= (s * q * q * q + (1.0 - s) * q - r) / (3.0 * s * q * q + 1.0 - s);
    return vec4(clip.xy * (q / r), clip.zw);
}
#else
vec4 Bulge(vec4 clip) { return clip; }
float VertexVignette(vec4 clip) { return 1.0; }
#endif

// Brightness: _Gamma 1 leaves the picture alone, above 1 brightens the dark tones, below darkens.
// pow is dear in software GL, so programs for a gamma of 1 are compiled without it (GAMMA 0).
#ifndef GAMMA
#define GAMMA 1
#endif
vec3 ApplyGamma(vec3 c, float g) {
#if GAMMA
    return pow(clamp(c, 0.0, 1.0), vec3(1.0 / max(g, 0.05)));
#else
    return c;
#endif
}

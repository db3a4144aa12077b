// Brightness: _Gamma 1 leaves the picture alone, above 1 brightens the dark tones, below darkens.
vec3 ApplyGamma(vec3 c, float g) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / max(g, 0.05))); }

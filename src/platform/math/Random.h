#pragma once
#include <cstdint>
#include <random>

namespace pf {

// The game's random source: seedable, so a headless run with a given seed repeats exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [lo, hi], both ends included; the ends are swapped when lo > hi.
    float Range(float lo, float hi);
    // Uniform whole number in [lo, hi); lo when lo == hi; swapped ends give (hi, lo].
    int Range(int lo, int hi);
    float Value() { return Range(0.0f, 1.0f); }

    // The runtime's shared source: everything that decides what happens draws from it.
    static Random& Global();
    // The source of what is only drawn on screen (flicker, bulges, sparks), so that the picture
    // never moves the game's own draws: a run with its effects drawn or skipped plays the same.
    static Random& Looks();

private:
    std::mt19937_64 engine_;
};

}  // namespace pf

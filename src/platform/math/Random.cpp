/*
 * Draws floats and whole numbers from a Mersenne Twister and holds the two shared generators,
 * which start from seed 1.
 */
#include "platform/math/Random.h"

#include <utility>

namespace pf {

float Random::Range(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    // 24 random bits mapped onto [0, 1] inclusive of both ends.
    constexpr std::uint64_t kSteps = (1u << 24);
    // Every k up to 2^24 is exact in a float, so t can reach exactly 1.
    std::uint64_t k = engine_() % (kSteps + 1);
    float t = static_cast<float>(k) / static_cast<float>(kSteps);
    return lo + (hi - lo) * t;
}

int Random::Range(int lo, int hi) {
    if (lo == hi) return lo;
    if (lo < hi) {
        // Widened so that hi - 1 cannot overflow.
        std::uniform_int_distribution<long long> d(lo, static_cast<long long>(hi) - 1);
        return static_cast<int>(d(engine_));
    }
    // Range(3, 0) draws 1, 2 or 3.
    std::uniform_int_distribution<long long> d(static_cast<long long>(hi) + 1, lo);
    return static_cast<int>(d(engine_));
}

Random& Random::Global() {
    static Random global;
    return global;
}

Random& Random::Looks() {
    static Random looks;
    return looks;
}

}  // namespace pf

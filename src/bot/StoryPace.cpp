/*
 * Keeps one countdown that Arrive and After overwrite with a hashed share of their longest pause,
 * and that Waiting runs down.
 */
#include "bot/StoryPace.h"

namespace rv {

namespace {
constexpr float kLookRoundSeconds = 1.5f;  // s at most an arrival starts with a look round
constexpr float kBetweenSeconds = 0.6f;    // s at most between one target and the next

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}

float StoryPace::Unit(std::uint64_t key) {
    // The top 24 bits fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(Mix(key) >> 40) / static_cast<float>(1ull << 24);
}

void StoryPace::Arrive(int scene, int arrival) {
    if (seed_ == 0) return;
    const std::uint64_t key = (seed_ * 131 + static_cast<std::uint64_t>(scene)) * 131 + static_cast<std::uint64_t>(arrival);
    left_ = kLookRoundSeconds * Unit(key ^ 0xA11Dull);
}

void StoryPace::After(int scene, std::size_t done) {
    if (seed_ == 0) return;
    const std::uint64_t key = (seed_ * 131 + static_cast<std::uint64_t>(scene)) * 131 + done;
    // A constant other than the one in Arrive gives equal counts in the same scene separate draws.
    left_ = kBetweenSeconds * Unit(key ^ 0x57E9ull);
}

bool StoryPace::Waiting(float dt, bool ruvevaNeedsMinding) {
    if (left_ <= 0.0f) return false;
    if (ruvevaNeedsMinding) {
        // The rest of the pause is dropped, not suspended, so it does not resume once the danger
        // has passed.
        left_ = 0.0f;
        return false;
    }
    left_ -= dt;
    return true;
}

}  // namespace rv

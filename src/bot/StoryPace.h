#pragma once
#include <cstdint>

namespace rv {

// The story bot's own small seeded timing: a moment to take in the room on entering a level and a
// short pause between one target and the next, drawn from the seed, the level and the step, so a
// sweep of seeds plays the levels at slightly different moments of the Ruveva's hunt. The same seed
// plays the same run; seed 0 keeps no pauses at all.
class StoryPace {
public:
    void SetSeed(std::uint64_t seed) { seed_ = seed; }
    // Arms the look round of an arrival in `scene` (`arrival` counts the arrivals of the run).
    void Arrive(int scene, int arrival);
    // Arms the pause after target `done` of `scene`.
    void After(int scene, std::size_t done);
    // Counts a pause down; true while it lasts. A Ruveva that needs minding ends it at once.
    bool Waiting(float dt, bool ruvevaNeedsMinding);
    float left() const { return left_; }

    // A number in [0, 1) from `key`, the same for the same key.
    static float Unit(std::uint64_t key);

private:
    std::uint64_t seed_ = 0;
    float left_ = 0.0f;
};

}  // namespace rv

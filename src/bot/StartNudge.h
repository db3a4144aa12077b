#pragma once
#include <cstdint>

#include "bot/BotEyes.h"
#include "bot/BotRun.h"

namespace rv {

// A start a little off: on arrival the bot first walks a short way in a direction drawn from the
// seed (and the place, so each level of a run gets its own), the same for the same seed. A start
// a step away from the spawn point must not matter to the route that follows.
class StartNudge {
public:
    // Arms a walk of 0.2 to 0.8 s in a direction drawn from `seed` and `place`.
    void Start(std::uint64_t seed, std::uint64_t place = 0);
    // Walks on while the walk lasts; false once it is over (or never armed).
    bool Frame(BotFrame& f, const BotEyes::Pose& pose);

private:
    float yaw_ = 0.0f;   // degrees of the walk, world yaw
    float left_ = 0.0f;  // s of it left
};

}  // namespace rv

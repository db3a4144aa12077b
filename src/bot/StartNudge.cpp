/*
 * Hashes seed and place into a heading and a duration, then steers along that heading each frame
 * until the time runs out.
 */
#include "bot/StartNudge.h"

#include <cmath>

#include "bot/BotWalker.h"
#include "platform/math/Mathf.h"

namespace rv {

void StartNudge::Start(std::uint64_t seed, std::uint64_t place) {
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull + place * 0xD1B54A32D192ED03ull;
    x ^= x >> 29, x *= 0xBF58476D1CE4E5B9ull, x ^= x >> 32;
    yaw_ = static_cast<float>(x % 360);
    // A remainder of 500 gives 0.5 s.
    left_ = 0.2f + 0.6f * static_cast<float>((x >> 16) % 1000) / 1000.0f;
}

bool StartNudge::Frame(BotFrame& f, const BotEyes::Pose& pose) {
    if (left_ <= 0.0f) return false;
    left_ -= f.dt;
    const float y = yaw_ * pf::Mathf::kDeg2Rad;
    const float look = pose.yaw * pf::Mathf::kDeg2Rad;
    // The goal moves along 5 m ahead of the feet, so the walk cannot arrive before its time is up.
    const pf::Vec3 toward = pose.feet + pf::Vec3(std::sin(y), 0.0f, std::cos(y)) * 5.0f;
    BotWalker::StepTowards(pose, toward, pose.eye + pf::Vec3(std::sin(look), 0.0f, std::cos(look)), f.hands);
    f.hands.Run(false);
    if (left_ <= 0.0f) f.hands.ReleaseAll();
    return true;
}

}  // namespace rv

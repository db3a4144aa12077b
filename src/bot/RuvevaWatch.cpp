#include "bot/RuvevaWatch.h"

namespace rv {

namespace {
constexpr float kChestHeight = 1.3f;
}

std::optional<pf::Vec3> RuvevaWatch::Frame(BotFrame& f, const BotEyes::Pose& pose) {
    const auto ruveva = f.eyes.ruveva();
    if (!enabled_ || !ruveva) {
        watching_ = tooClose_ = false;
        return std::nullopt;
    }
    const float distance = BotEyes::FlatDistance(pose.feet, *ruveva);
    if (!watching_ && distance < tuning_.near) f.log.Note("the Ruveva is close: keeping it in view");
    watching_ = distance < (watching_ ? tuning_.far : tuning_.near);
    tooClose_ = distance < tuning_.tooClose;
    if (!watching_) {
        glancing_ = false;
        return std::nullopt;
    }
    phase_ += f.dt;
    if (glancing_ && f.eyes.ruvevaSeen() && phase_ > tuning_.glance) {
        glancing_ = false;
        phase_ = 0.0f;
    } else if (!glancing_) {
        // Away for as long as it takes the Ruveva to come within reach, less the turn back.
        const float away = (distance - tuning_.grab) / tuning_.rush - tuning_.turnTime;
        if (phase_ > away) glancing_ = true, phase_ = 0.0f;
    }
    if (!glancing_ && !tooClose_) return std::nullopt;
    return *ruveva + pf::Vec3(0.0f, kChestHeight, 0.0f);
}

}  // namespace rv

#include "bot/RuvevaWatch.h"

#include "bot/BotWalker.h"

namespace rv {

bool RuvevaWatch::Frame(BotFrame& f, const BotEyes::Pose& pose) {
    rest_ -= f.dt;
    const auto ruveva = f.eyes.ruveva();
    if (!enabled_ || !ruveva || rest_ > 0.0f) return false;
    const float distance = BotEyes::FlatDistance(pose.feet, *ruveva);
    if (!backing_ && distance < tuning_.near) {
        backing_ = true;
        stared_ = 0.0f;
        f.log.Note("the Ruveva is close: facing it and backing away");
    }
    if (!backing_) return false;
    stared_ += f.dt;
    if (distance > tuning_.safe || stared_ > tuning_.longestStare) {
        backing_ = false;
        rest_ = tuning_.restAfterStare;
        f.hands.ReleaseAll();
        return false;
    }
    BotWalker::BackAwayFrom(pose, *ruveva, f.hands);
    return true;
}

}  // namespace rv

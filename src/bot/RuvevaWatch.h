#pragma once
#include <optional>

#include "bot/BotRun.h"

namespace rv {

// Deals with the Ruveva the way a player does: it only moves while nobody looks at it, and
// looking drains sanity, so once it comes close the bot glances at it (near the edge of the
// view, with the way ahead in view, walking on sideways or backwards) to freeze it, then looks
// away along its way for as long as the distance allows, and glances again. Right upon it, the
// bot backs straight away from it. Switched off, it lets the Ruveva come (the die-once run).
class RuvevaWatch {
public:
    struct Tuning {
        float near = 6.0f;      // m: closer than this, it keeps the Ruveva on screen
        float far = 8.0f;       // m: this far, it stops watching
        float tooClose = 2.1f;  // m: closer than this, it backs straight away from it
        float glance = 0.25f;   // s of a glance once the Ruveva is on screen
        float rush = 6.5f;      // m/s the Ruveva covers while unseen
        float grab = 2.2f;      // m at which it seizes (with a margin)
        float turnTime = 0.2f;  // s the view needs to come back to it
    };

    RuvevaWatch() = default;
    explicit RuvevaWatch(Tuning tuning) : tuning_(tuning) {}

    void SetEnabled(bool on) { enabled_ = on; }
    // The point to keep on screen this frame (the Ruveva's chest), if any.
    std::optional<pf::Vec3> Frame(BotFrame& f, const BotEyes::Pose& pose);
    // True while it is too close to do anything but back away.
    bool tooClose() const { return tooClose_; }
    float tooCloseDistance() const { return tuning_.tooClose; }

private:
    Tuning tuning_;
    bool enabled_ = true;
    bool watching_ = false;
    bool glancing_ = false;
    float phase_ = 0.0f;  // s into the current glance or look-away
    bool tooClose_ = false;
};

}  // namespace rv

#pragma once
#include "bot/BotRun.h"

namespace rv {

// Deals with the Ruveva the way a player does: when it comes close, the bot turns to look at it
// (it freezes while seen) and backs away until it has room again, then turns back to its
// errand. Looking drains sanity, so it never stares for long. Off, it lets the Ruveva come.
class RuvevaWatch {
public:
    struct Tuning {
        float near = 4.5f;          // m: closer than this, it faces the Ruveva
        float safe = 8.0f;          // m: this far, it turns back to its errand
        float longestStare = 3.0f;  // s of backing away before it turns anyway
        float restAfterStare = 2.0f;
    };

    RuvevaWatch() = default;
    explicit RuvevaWatch(Tuning tuning) : tuning_(tuning) {}

    void SetEnabled(bool on) { enabled_ = on; }
    // True when it took the hands this frame.
    bool Frame(BotFrame& f, const BotEyes::Pose& pose);

private:
    Tuning tuning_;
    bool enabled_ = true;
    bool backing_ = false;
    float stared_ = 0.0f;
    float rest_ = 0.0f;
};

}  // namespace rv

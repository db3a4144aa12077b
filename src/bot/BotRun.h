#pragma once
#include <string>

#include "bot/BotEyes.h"
#include "bot/BotHands.h"
#include "bot/BotLog.h"

namespace rv {

// What a run of the bot gets each frame: its eyes, its hands, its log and the frame's step.
struct BotFrame {
    BotEyes& eyes;
    BotHands& hands;
    BotLog& log;
    float dt;
};

// One kind of autoplay run (a pages map, the story, the soak). Each frame it looks and pushes
// input; it says when it has finished or failed, and where it is for a stuck report.
class BotRun {
public:
    virtual ~BotRun() = default;
    virtual void Frame(BotFrame& f) = 0;
    virtual bool finished() const = 0;
    // A run that cannot go on (no data for a level, an invariant broken): the reason.
    virtual std::string failure() const { return {}; }
    virtual std::string where() const = 0;
    // The summary's extra parts (", pages 8/8").
    virtual std::string summary() const { return {}; }
};

}  // namespace rv

#include "bot/ConsumableChoice.h"

namespace rv {

bool ConsumableChoice::Has(const Situation& s, UseItemType kind) const {
    const auto i = static_cast<int>(kind);
    return i > 0 && i < 8 && s.carries[i] && !s.running[i];
}

std::optional<ConsumableChoice::Pick> ConsumableChoice::Choose(const Situation& s) const {
    // The bag and the hands take the view for a while: only with the Ruveva frozen in view, or
    // far enough off that it cannot come in the meantime.
    const bool timeForIt = !s.ruveva || s.held || s.steady || s.reach > tuning_.useTime;
    const bool wayBehind = s.ruveva && s.wayOn > 0.0f && s.wayOnTurn > tuning_.behind;
    // It stands in the way: the way on passes by it, further than it stands.
    const bool inTheWay = s.ruveva && s.wayOn > s.distance && s.wayOnTurn < tuning_.inTheWay;
    if (s.ruveva && timeForIt) {
        // Right by it, a walk off to its side turns the view from it within a step or two.
        const bool rightBy = s.distance < tuning_.effigyRightBy && s.wayOn > tuning_.rightByWalk;
        if (Has(s, UseItemType::Effigy) && !s.held && s.distance < tuning_.effigyWithin &&
            (wayBehind || inTheWay || rightBy))
            return Pick{UseItemType::Effigy, wayBehind  ? "the Ruveva is close and the way on is behind"
                                             : inTheWay ? "the Ruveva stands in the way"
                                                        : "the Ruveva is right by the bot with a way to go"};
        const bool run = s.wayOn > 0.0f && ((s.wayOut && s.wayOnTurn > tuning_.runAway) ||
                                            (wayBehind && s.wayOn > tuning_.runLongerThan));
        if (Has(s, UseItemType::Adrenaline) && s.hunting && s.distance < tuning_.runWithin && run)
            return Pick{UseItemType::Adrenaline, "a run with the Ruveva hunting behind"};
        if (s.hurry) return std::nullopt;
        if (Has(s, UseItemType::Protector) && !s.held && !s.protectedNow && s.sanity < tuning_.protectBelow &&
            s.inSight && s.distance < tuning_.watchWithin && s.distance > tuning_.watchBeyond && s.wayOn == 0.0f)
            return Pick{UseItemType::Protector, "sanity is low with the Ruveva to watch"};
    }
    if (s.hurry) return std::nullopt;
    const bool calm = !s.ruveva || s.held || (!s.watched && s.reach > tuning_.drinkTime);
    if (Has(s, UseItemType::SaniT) && s.sanity < tuning_.drinkBelow && calm)
        return Pick{UseItemType::SaniT, "sanity low"};
    // With nothing to come for it, a bottle now spares the drink at a worse moment later.
    if (Has(s, UseItemType::SaniT) && s.sanity < tuning_.topUpBelow && !s.ruveva)
        return Pick{UseItemType::SaniT, "sanity low while all is quiet"};
    if (s.ruveva && !s.held && s.hunting && !s.inSight && s.reach > tuning_.useTime) {
        // One of the two is enough to know where it is.
        const bool tracking = s.running[static_cast<int>(UseItemType::MotionTracker)] ||
                              s.running[static_cast<int>(UseItemType::SecurityScan)];
        if (!tracking && Has(s, UseItemType::MotionTracker))
            return Pick{UseItemType::MotionTracker, "the Ruveva hunts out of view"};
        if (!tracking && Has(s, UseItemType::SecurityScan))
            return Pick{UseItemType::SecurityScan, "the Ruveva hunts out of view"};
    }
    return std::nullopt;
}

}  // namespace rv

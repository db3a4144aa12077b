#pragma once
#include <optional>
#include <string>

#include "core/UseItemType.h"

namespace rv {

// Which consumable a player would take out of the bag now, if any: an effigy when the Ruveva is
// close and the way on lies behind the bot, adrenaline for a run out (or a long way) with it hunting,
// sanity protection when it must be kept in view for long on low sanity (the bot stays where it
// is, waiting on something, with it in sight), a bottle of Sany-T
// when sanity is low and there is time, the tracker or the scanner while it hunts out of view.
// Only when using it leaves the Ruveva no chance: the bag and the hands hold the view still for
// a few seconds. With the vault open every second counts: only what gets the bot away.
class ConsumableChoice {
public:
    struct Tuning {
        float drinkBelow = 45.0f;     // sanity under which a bottle is drunk
        float topUpBelow = 65.0f;     // sanity under which a bottle is drunk while no Ruveva can come
        float protectBelow = 50.0f;   // sanity under which a long watch wants protection
        float effigyWithin = 6.0f;    // m: closer than this, turning away from it needs an effigy
        float effigyRightBy = 3.5f;   // m: closer than this, a walk on of rightByWalk needs an effigy
        float rightByWalk = 5.0f;     // m of way on that make it a walk off (not a tap at hand)
        float runWithin = 20.0f;      // m: a Ruveva hunting this close makes a long way on a run
        float runLongerThan = 20.0f;  // m of way on that make it a run (any way out of the level does)
        float runAway = 60.0f;        // degrees between it and a way out that keep it off that way
        float watchWithin = 12.0f;    // m within which a Ruveva in view must be watched
        float watchBeyond = 4.5f;     // m: closer than this it is stepped back from, not watched out
        float behind = 100.0f;        // degrees between it and the way on that put the way behind
        float inTheWay = 30.0f;       // degrees between it and a way on past it that put it in the way
        float drinkTime = 3.0f;       // s the Ruveva must need to reach the bot for a drink
        float useTime = 4.0f;         // s it must need for anything else, unless frozen in view
    };

    // What the bot knows this frame.
    struct Situation {
        float sanity = 100.0f;
        bool ruveva = false;       // a Ruveva that can come for the bot (not waiting for a first sight)
        bool held = false;         // an effigy holds it for now: it comes again after
        float distance = 1e9f;     // m to it
        float reach = 1e9f;        // s before it could be on the bot
        bool inSight = false;      // a clear line between it and the bot
        bool hunting = false;      // it knows where the bot is, or goes looking for it
        bool steady = false;       // frozen in view, well inside the view: it stays so while the bag is up
        bool watched = false;      // the bot holds the view on it (it could be on the bot soon)
        float wayOn = 0.0f;        // m to where the bot is going (0: going nowhere)
        float wayOnTurn = 0.0f;    // degrees between the Ruveva and the way on, 0..180
        bool wayOut = false;       // the way on leaves the level (a run for the door)
        bool protectedNow = false; // sanity protection runs already
        bool hurry = false;        // the vault is open: no time for the bag but to get away
        // Kinds carried, and kinds whose powerup runs now.
        bool carries[8] = {};
        bool running[8] = {};
    };

    ConsumableChoice() = default;
    explicit ConsumableChoice(Tuning tuning) : tuning_(tuning) {}

    // The kind to use now, with the reason for the log.
    struct Pick {
        UseItemType kind;
        std::string why;
    };
    std::optional<Pick> Choose(const Situation& s) const;

private:
    bool Has(const Situation& s, UseItemType kind) const;

    Tuning tuning_;
};

}  // namespace rv

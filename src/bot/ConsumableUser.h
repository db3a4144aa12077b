#pragma once
#include <optional>
#include <string>

#include "bot/BotRun.h"
#include "bot/ConsumableChoice.h"
#include "bot/RuvevaWatch.h"

namespace rv {

// Takes a consumable out of the bag and uses it, as a player does: the bag button, the item's
// slot, USE, then the hands' few seconds. What to use and when is ConsumableChoice's; this reads
// the situation off the game and works the inventory screen.
class ConsumableUser {
public:
    struct Tuning {
        float stepPause = 0.25f;   // s between the screen's clicks
        float giveUpAfter = 4.0f;  // s a step may take before the screen is closed again
        float restAfter = 10.0f;   // s before another try after one that came to nothing
        float handsAfter = 5.0f;   // s the hands may take to put the item away
        float faceFor = 0.6f;      // s of turning to freeze it in view before the bag
        float restAfterFacing = 2.0f;  // s before another turn after one that did not freeze it
    };

    ConsumableUser() = default;
    ConsumableUser(ConsumableChoice choice, Tuning tuning) : choice_(choice), tuning_(tuning) {}

    // Where the bot is going: the goal, and whether it leaves the level there.
    struct Heading {
        std::optional<pf::Vec3> goal;
        bool leaves = false;
    };

    // True while it has the inventory screen or the hands in hand. `ruveva` as the watch sees it
    // this frame.
    bool Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva, const Heading& heading);

    // Off: it takes nothing out of the bag (a die-once run before its death).
    void SetEnabled(bool on) { enabled_ = on; }
    // A death cuts a use short: the continue starts with the screen closed and the hands free.
    void Reset() {
        Next(Step::Idle);
        rest_ = 0.0f;
    }

    // What the bot knows this frame, read off the game.
    static ConsumableChoice::Situation Read(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva,
                                            const Heading& heading);

private:
    enum class Step { Idle, Facing, Opening, Choosing, Using, Used, Hands };

    bool Click(BotFrame& f, const pf::SceneObject* element);
    void CloseScreen(BotFrame& f);
    void Next(Step step);
    bool Begin(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva, const Heading& heading);
    // Turns the Ruveva into view, frozen, for a use that needs it so.
    bool Face(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva, const Heading& heading);
    bool Open(BotFrame& f, const ConsumableChoice::Pick& pick);

    ConsumableChoice choice_;
    Tuning tuning_;
    bool enabled_ = true;
    Step step_ = Step::Idle;
    float timer_ = 0.0f;
    float rest_ = 0.0f;
    std::string item_;  // the item's name in the bag
    int count_ = 0;     // how many of it were carried when the use began
};

}  // namespace rv

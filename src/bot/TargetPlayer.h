#pragma once
#include <optional>
#include <string>

#include "bot/ReachAndTap.h"
#include "bot/Walkthrough.h"

namespace rv {

// Plays one walkthrough target through the player's input: takes an item, uses a prop, opens a
// door, pulls a lever, reads a letter and closes it, types a keypad's code on its screen, hides
// in a closet until the Ruveva has gone, or waits out a radio talk.
class TargetPlayer {
public:
    enum class Result { Working, Done, Failed };

    void Start(const Walkthrough::Target& target);
    // `ruveva` as ReachAndTap takes it (the view held for the Ruveva on the way).
    Result Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva = nullptr);
    const std::string& failure() const { return failure_; }
    std::string describe() const;
    int leadsTo() const { return target_.toScene; }
    // True while the target only walks or stands about: it may be broken off and started again.
    bool interruptible() const;
    // Held up on the way with the Ruveva in it.
    bool stalled() const { return phase_ == Phase::Reach && tap_.breakingOut(); }
    // Where the bot is going, while it goes to an object.
    std::optional<pf::Vec3> goal() const;


private:
    enum class Phase { Find, Reach, Walk, Outcome, Screen, Linger };
    // What a use of the object may change, to tell a click that did something from one that
    // did not (it met the Ruveva's body or a door frame instead).
    struct Look {
        bool active = false;
        int state = 0;
        bool inUse = false;
        bool open = false;
        bool hasItem = false;
    };

    Result Fail(const std::string& why);
    Result Reached(BotFrame& f, ReachAndTap::State state);
    Result ScreenFrame(BotFrame& f);
    Result LingerFrame(BotFrame& f);
    Result OutcomeFrame(BotFrame& f);
    Result ReadFrame(BotFrame& f);
    Result StoreFrame(BotFrame& f);
    Result WalkFrame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva);
    void MindRuveva(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva);
    Look LookAtTarget() const;
    bool HasItem(const std::string& item) const;

    Walkthrough::Target target_;
    ReachAndTap tap_;
    BotWalker walker_;  // a walk into a place (a volume that ends a dream)
    pf::Vec3 place_{0.0f};
    Look before_;
    bool changed_ = false;
    Phase phase_ = Phase::Find;
    float timer_ = 0.0f;
    std::size_t typed_ = 0;
    int refinds_ = 0;
    int retries_ = 0;
    std::string failure_;
};

}  // namespace rv

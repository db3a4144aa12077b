#pragma once
#include <optional>
#include <string>
#include "bot/BotRun.h"
#include "bot/BotWalker.h"
#include "bot/RuvevaWatch.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace pf {
class Collider;
}

namespace rv {

// Goes to an object and uses it as a player does: walks within reach, centres it in the view
// and clicks; clicks again from closer when nothing happened.
class ReachAndTap {
public:
    enum class State { Walking, Aiming, Clicked, Gone, GaveUp };
    struct Tuning {
        float reach = 1.5f;         // m (flat) from which it first tries
        float eyeReach = 2.4f;      // m from the eye: close enough whatever the flat distance
        float aimTolerance = 2.5f;  // degrees at most
        float aimRadius = 0.02f;    // m off the object's centre a click may land
        float settle = 0.4f;        // s after a click before it looks for the outcome
        int tries = 4;
        float walkTimeout = 90.0f;  // s to get within reach
        float passWithin = 9.0f;    // m: a Ruveva this near on the way ahead is passed in view
        float passCone = 70.0f;     // degrees off the way ahead that count as on it
        float passProgress = 0.5f;  // m a pass must gain within its patience
        float passPatience = 0.8f;  // s
        float passRest = 1.5f;      // s of flicks after a pass that got nowhere
        float aimFrames = 8.0f;     // frames an aim takes to settle and click, beyond the turn
        int spotTries = 2;          // spots tried per object for an aim beside the Ruveva
        float spotArrive = 0.3f;    // m
        float spotClearance = 2.7f; // m (flat) such a spot keeps from it
        float retreatPatience = 1.5f;  // s of stepping back before the bot breaks out past it
        float breakOut = 2.0f;         // s of walking on past it in view
        float spotWithin = 3.5f;    // m: the bot and the Ruveva this near the object, it takes a spot
        float stallPatience = 2.0f; // s with the Ruveva near and the way left no shorter: a stall
        float stallProgress = 0.75f; // m the way must shorten to count as getting on
    };

    ReachAndTap() = default;
    explicit ReachAndTap(Tuning tuning) : tuning_(tuning) {}

    void Start(pf::SceneObject& target);
    // One frame. Clicked: a click landed and settled (the caller judges the outcome and calls
    // Retry when nothing happened). Gone: the object went away (picked up, switched off).
    // `ruveva`: how the view is to be held for the Ruveva this frame, if at all.
    State Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva = nullptr);
    void Retry();
    pf::SceneObject* target() const { return target_.get(); }
    // The name of the object last started on (kept once the object is gone).
    const std::string& targetName() const { return targetName_; }
    State state() const { return state_; }
    // True while it walks on past the Ruveva in view: held up, no other way on.
    bool breakingOut() const { return breakOut_ > 0.0f; }

private:
    pf::Vec3 AimPoint() const;
    float EyeReach() const;
    // A spot within reach of the object from which the Ruveva is in view with it.
    std::optional<pf::Vec3> AimSpot(const BotEyes::Pose& pose, const RuvevaWatch::View& ruveva) const;
    // Sets off for that spot, once per try the tuning allows; false when no spot was found.
    bool WalkToAimSpot(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View& ruveva);
    float AimSeconds(const BotEyes::Pose& pose, float frame) const;
    bool AimKeeps(const BotEyes::Pose& pose, const RuvevaWatch::View& ruveva) const;
    // True while the bot, backed into a corner, breaks out past the Ruveva.
    bool Cornered(BotFrame& f);
    // The way leads past the Ruveva and passing it in view still gets the bot on.
    bool Passing(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva);
    // The name of what a tap at the object would meet first, empty when it is the object.
    std::string InTheWay(const BotEyes::Pose& pose) const;
    // True when, with the Ruveva near, the way left has not shortened for long: stepping back
    // from it and coming on again, or flicking at it in a doorway, gets the bot nowhere.
    bool Stalled(BotFrame& f, const BotEyes::Pose& pose);
    void ResetStall();
    const pf::Collider* TapCollider() const;
    float AimTolerance(const BotEyes::Pose& pose) const;

    Tuning tuning_;
    pf::Ref<pf::SceneObject> target_;
    std::string targetName_;
    BotWalker walker_;
    State state_ = State::GaveUp;
    int tries_ = 0;
    float timer_ = 0.0f;
    pf::Vec3 passFrom_{0.0f};
    float passFor_ = 0.0f;
    float passRest_ = 0.0f;
    bool toSpot_ = false;
    float retreatFor_ = 0.0f;
    float breakOut_ = 0.0f;
    int spotTries_ = 0;
    float bestWay_ = 1e9f;
    float stallFor_ = 0.0f;
    float sinceWay_ = 0.0f;
};

}  // namespace rv

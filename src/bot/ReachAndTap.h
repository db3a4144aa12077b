#pragma once
#include "bot/BotRun.h"
#include "bot/BotWalker.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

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
    };

    ReachAndTap() = default;
    explicit ReachAndTap(Tuning tuning) : tuning_(tuning) {}

    void Start(pf::SceneObject& target);
    // One frame. Clicked: a click landed and settled (the caller judges the outcome and calls
    // Retry when nothing happened). Gone: the object went away (picked up, switched off).
    // `watch`: a point to keep on screen on the way (the Ruveva), `backAway`: it is so close
    // that the bot only backs away from it.
    State Frame(BotFrame& f, const BotEyes::Pose& pose, const pf::Vec3* watch = nullptr, bool backAway = false);
    void Retry();
    pf::SceneObject* target() const { return target_.get(); }
    State state() const { return state_; }

private:
    pf::Vec3 AimPoint() const;
    float EyeReach() const;
    float AimTolerance(const BotEyes::Pose& pose) const;

    Tuning tuning_;
    pf::Ref<pf::SceneObject> target_;
    BotWalker walker_;
    State state_ = State::GaveUp;
    int tries_ = 0;
    float timer_ = 0.0f;
};

}  // namespace rv

#include "bot/ReachAndTap.h"

#include "platform/physics/Collider.h"

namespace rv {

void ReachAndTap::Start(pf::SceneObject& target) {
    target_ = pf::Ref<pf::SceneObject>(target);
    tries_ = 0;
    timer_ = 0.0f;
    state_ = State::Walking;
    walker_.SetGoal(target.transform().position(), tuning_.reach);
}

void ReachAndTap::Retry() {
    ++tries_;
    timer_ = 0.0f;
    if (tries_ >= tuning_.tries) {
        state_ = State::GaveUp;
        return;
    }
    // Each try from a little closer: a prop or a door frame may have been in the way.
    state_ = State::Walking;
    walker_.SetGoal(AimPoint(), tuning_.reach * (1.0f - 0.25f * static_cast<float>(tries_)));
}

float ReachAndTap::EyeReach() const {
    return tuning_.eyeReach * (1.0f - 0.2f * static_cast<float>(tries_));
}

pf::Vec3 ReachAndTap::AimPoint() const {
    const pf::SceneObject* o = target_.get();
    return o ? o->transform().position() : walker_.goal();
}

ReachAndTap::State ReachAndTap::Frame(BotFrame& f, const BotEyes::Pose& pose) {
    const pf::SceneObject* o = target_.get();
    if (state_ == State::GaveUp || state_ == State::Gone) return state_;
    if (!o || !o->activeInHierarchy()) {
        f.hands.ReleaseAll();
        return state_ = State::Gone;
    }
    timer_ += f.dt;
    switch (state_) {
        case State::Walking:
            if (timer_ > tuning_.walkTimeout) return state_ = State::GaveUp;
            if (walker_.Step(pose, f.dt, f.hands) || glm::length(AimPoint() - pose.eye) < EyeReach()) {
                f.hands.ReleaseAll();
                state_ = State::Aiming;
                timer_ = 0.0f;
            }
            break;
        case State::Aiming:
            if (BotWalker::Aim(pose, AimPoint(), tuning_.aimTolerance, f.hands)) {
                f.hands.Click();
                state_ = State::Clicked;
                timer_ = 0.0f;
                return State::Aiming;  // the outcome shows once the click settled
            }
            if (timer_ > 3.0f) Retry();
            break;
        case State::Clicked:
            if (timer_ < tuning_.settle) return State::Aiming;
            break;
        default:
            break;
    }
    return state_;
}

}  // namespace rv

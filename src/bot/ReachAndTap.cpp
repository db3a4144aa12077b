#include "bot/ReachAndTap.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "core/Tags.h"

namespace rv {

namespace {
constexpr int kSpotTurns = 24;  // directions round an object tried for a spot to aim from
constexpr float kWayEvery = 0.25f;  // s between measures of the way left

bool SameTree(const pf::SceneObject* a, const pf::SceneObject* b) {
    for (const pf::SceneObject* o = a; o; o = o->parent())
        if (o == b) return true;
    for (const pf::SceneObject* o = b; o; o = o->parent())
        if (o == a) return true;
    return false;
}

}  // namespace

std::string ReachAndTap::InTheWay(const BotEyes::Pose& pose) const {
    // What a tap through the centre of the view meets first: a drawer's front before the item
    // in it, a door frame, the Ruveva's body. Only a shot that meets the object is taken.
    const pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    const pf::Vec3 towards = AimPoint() - pose.eye;
    if (!physics || glm::length(towards) <= 0.0f) return {};
    pf::RaycastHit hit;
    if (!physics->Raycast(pose.eye, glm::normalize(towards), glm::length(towards) + 0.5f, hit)) return {};
    const pf::Collider* collider = TapCollider();
    if (SameTree(hit.object.get(), collider ? &collider->object() : target_.get())) return {};
    return hit.object ? hit.object->name() : std::string("something");
}

void ReachAndTap::Start(pf::SceneObject& target) {
    target_ = pf::Ref<pf::SceneObject>(target);
    targetName_ = target.name();
    tries_ = 0;
    timer_ = 0.0f;
    state_ = State::Walking;
    toSpot_ = false;
    spotTries_ = 0;
    ResetStall();
    walker_.SetGoal(target.transform().position(), tuning_.reach);
}

void ReachAndTap::ResetStall() {
    bestWay_ = 1e9f;
    stallFor_ = 0.0f;
    sinceWay_ = 0.0f;
}

bool ReachAndTap::Stalled(BotFrame& f, const BotEyes::Pose& pose) {
    if ((sinceWay_ += f.dt) < kWayEvery) return false;
    sinceWay_ = 0.0f;
    const float way = BotWalker::PathLength(pose.feet, walker_.goal());
    if (way < bestWay_ - tuning_.stallProgress) {
        bestWay_ = way;
        stallFor_ = 0.0f;
        return false;
    }
    if ((stallFor_ += kWayEvery) < tuning_.stallPatience) return false;
    bestWay_ = way;
    stallFor_ = 0.0f;
    return true;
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
    toSpot_ = false;
    ResetStall();
    walker_.SetGoal(AimPoint(), tuning_.reach * (1.0f - 0.25f * static_cast<float>(tries_)));
}

float ReachAndTap::AimTolerance(const BotEyes::Pose& pose) const {
    // A few centimetres at the object's distance: small items need a steady aim.
    const float distance = std::max(glm::length(AimPoint() - pose.eye), 0.1f);
    return std::clamp(std::atan2(tuning_.aimRadius, distance) * pf::Mathf::kRad2Deg, 0.2f, tuning_.aimTolerance);
}

bool ReachAndTap::Cornered(BotFrame& f) {
    if (breakOut_ > 0.0f) return true;
    // Stepping back for long with the Ruveva still this near: the room has no more back.
    if ((retreatFor_ += f.dt) < tuning_.retreatPatience) return false;
    retreatFor_ = 0.0f;
    breakOut_ = tuning_.breakOut;
    f.log.Note("cornered: out past the Ruveva in view");
    return true;
}

bool ReachAndTap::Passing(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva) {
    const bool wanted = ruveva && BotEyes::FlatDistance(pose.feet, ruveva->ruveva) < tuning_.passWithin &&
                        walker_.Heading(pose, ruveva->ruveva, tuning_.passCone);
    if (!wanted) {
        passFor_ = 0.0f;
        return false;
    }
    if (passRest_ > 0.0f) {
        passRest_ -= f.dt;
        return false;
    }
    // Held in view for long without getting past (a wall in the way): the stare costs more than
    // flicks, so it flicks for a while and the walk finds another way.
    if (passFor_ == 0.0f || BotEyes::FlatDistance(pose.feet, passFrom_) > tuning_.passProgress) {
        passFrom_ = pose.feet;
        passFor_ = 0.0f;
    }
    passFor_ += f.dt;
    if (passFor_ > tuning_.passPatience) {
        passFor_ = 0.0f;
        passRest_ = tuning_.passRest;
        return false;
    }
    return true;
}

bool ReachAndTap::WalkToAimSpot(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View& ruveva) {
    ++spotTries_;
    const auto spot = AimSpot(pose, ruveva);
    if (!spot) return false;
    walker_.SetGoal(*spot, tuning_.spotArrive);
    ResetStall();
    toSpot_ = true;
    state_ = State::Walking;
    timer_ = 0.0f;
    f.log.Note("aiming from beside the Ruveva's line");
    return true;
}

std::optional<pf::Vec3> ReachAndTap::AimSpot(const BotEyes::Pose& pose, const RuvevaWatch::View& ruveva) const {
    pf::NavWorld* nav = pf::NavWorld::Current();
    if (!nav || !nav->hasNavMesh()) return std::nullopt;
    const pf::Vec3 aim = AimPoint();
    std::optional<pf::Vec3> best;
    float bestScore = 1e9f;
    for (int i = 0; i < kSpotTurns; ++i) {
        for (const float radius : {tuning_.reach * 0.8f, tuning_.reach * 1.2f}) {
            const float yaw = static_cast<float>(i) * (360.0f / kSpotTurns) * pf::Mathf::kDeg2Rad;
            const pf::Vec3 wanted = aim + pf::Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * radius;
            pf::Vec3 spot;
            if (!nav->SamplePosition(wanted, 1.5f, spot) || BotEyes::FlatDistance(spot, wanted) > 0.3f) continue;
            if (BotEyes::FlatDistance(spot, ruveva.ruveva) < tuning_.spotClearance) continue;
            const float apart = std::fabs(
                BotEyes::TurnBetween(BotEyes::YawTowards(spot, aim), BotEyes::YawTowards(spot, ruveva.ruveva)));
            if (apart > ruveva.keepWithin - 8.0f) continue;
            const float score = apart + 5.0f * BotEyes::FlatDistance(pose.feet, spot);
            if (score < bestScore) bestScore = score, best = spot;
        }
    }
    return best;
}

float ReachAndTap::AimSeconds(const BotEyes::Pose& pose, float frame) const {
    // The turn at a flick's pace, then a few frames to settle the aim and click.
    const float turn = std::fabs(BotEyes::TurnBetween(pose.yaw, BotEyes::YawTowards(pose.eye, AimPoint())));
    const float turnPerFrame = BotHands::MaxPixelsPerFrame() / BotHands::kPixelsPerDegree;
    return (turn / turnPerFrame + tuning_.aimFrames) * frame;
}

bool ReachAndTap::AimKeeps(const BotEyes::Pose& pose, const RuvevaWatch::View& ruveva) const {
    // Aimed at the object, would the view still hold the Ruveva (frozen all the while)?
    const pf::Vec3 aim = AimPoint();
    const float yaw = BotEyes::TurnBetween(BotEyes::YawTowards(pose.eye, aim), BotEyes::YawTowards(pose.eye, ruveva.eyes));
    const float pitch = BotEyes::PitchTowards(pose.eye, aim) - BotEyes::PitchTowards(pose.eye, ruveva.eyes);
    return std::fabs(yaw) < ruveva.keepWithin && std::fabs(pitch) < ruveva.keepWithinPitch;
}

float ReachAndTap::EyeReach() const { return tuning_.eyeReach * (1.0f - 0.2f * static_cast<float>(tries_)); }

const pf::Collider* ReachAndTap::TapCollider() const {
    const pf::SceneObject* o = target_.get();
    if (!o) return nullptr;
    if (const pf::Collider* own = o->GetComponent<pf::Collider>()) return own;
    // A door's frame holds its leaf: the tap goes to the part tagged for taps, not a jamb.
    std::vector<pf::Collider*> colliders;
    o->GetComponentsInChildren<pf::Collider>(colliders);
    for (const pf::Collider* c : colliders)
        if (c->object().CompareTag(Tags::kInteractive) || c->object().CompareTag(Tags::kItem)) return c;
    return colliders.empty() ? nullptr : colliders.front();
}

pf::Vec3 ReachAndTap::AimPoint() const {
    const pf::SceneObject* o = target_.get();
    if (!o) return walker_.goal();
    // The middle of what a click hits: the collider's centre (an item's origin sits on its base).
    const pf::Collider* collider = TapCollider();
    return collider ? collider->transform().TransformPoint(collider->center) : o->transform().position();
}

ReachAndTap::State ReachAndTap::Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva) {
    const pf::SceneObject* o = target_.get();
    if (state_ == State::GaveUp || state_ == State::Gone) return state_;
    if (!o || !o->activeInHierarchy()) {
        f.hands.ReleaseAll();
        return state_ = State::Gone;
    }
    timer_ += f.dt;
    if (ruveva && !toSpot_ && spotTries_ < tuning_.spotTries &&
        BotEyes::FlatDistance(pose.feet, AimPoint()) < tuning_.spotWithin &&
        BotEyes::FlatDistance(AimPoint(), ruveva->ruveva) < tuning_.spotWithin) {
        // The Ruveva waits by the object: the bot comes in from where both are in view.
        WalkToAimSpot(f, pose, *ruveva);
    }
    if (!ruveva) {
        ResetStall();
    } else if (state_ == State::Walking && breakOut_ <= 0.0f && Stalled(f, pose)) {
        // Backing off and coming on again is no way on: out past it, holding it frozen in view.
        breakOut_ = tuning_.breakOut;
        retreatFor_ = 0.0f;
        f.log.Note("no way on with the Ruveva near: out past it in view");
    }
    if (ruveva && ruveva->retreatTo && !toSpot_ && !Cornered(f)) {
        BotWalker::StepTowards(pose, *ruveva->retreatTo, ruveva->lookAt, f.hands);
        if (state_ == State::Aiming) state_ = State::Walking;
        return state_;
    }
    // Time off the step back counts down slower than it counts up: a dither is still a corner.
    if (!ruveva || !ruveva->retreatTo) retreatFor_ = std::max(0.0f, retreatFor_ - 0.5f * f.dt);
    const pf::Vec3* lookAt = ruveva ? &ruveva->lookAt : nullptr;
    const pf::Vec3* avoid = nullptr;
    bool detour = ruveva != nullptr;
    if (toSpot_ && ruveva) {
        lookAt = &ruveva->seeAt;
        avoid = &ruveva->ruveva;
    } else if (ruveva && breakOut_ > 0.0f) {
        // Backed into a corner: out past it along the plain way, holding it frozen in view.
        breakOut_ -= f.dt;
        lookAt = &ruveva->seeAt;
        avoid = &ruveva->ruveva;
        detour = false;
    } else if (Passing(f, pose, ruveva)) {
        // The way leads past it: it stays in view, frozen, while the bot goes round it.
        lookAt = &ruveva->seeAt;
        avoid = &ruveva->ruveva;
    }
    walker_.SetAvoid(detour ? std::optional<pf::Vec3>(ruveva->ruveva) : std::nullopt);
    walker_.SetDanger(ruveva ? std::optional<pf::Vec3>(ruveva->ruveva) : std::nullopt, ruveva ? ruveva->keepOut : 0.0f);
    switch (state_) {
        case State::Walking:
            if (timer_ > tuning_.walkTimeout) return state_ = State::GaveUp;
            if (walker_.Step(pose, f.dt, f.hands, lookAt, avoid) ||
                (!toSpot_ && glm::length(AimPoint() - pose.eye) < EyeReach())) {
                toSpot_ = false;
                f.hands.ReleaseAll();
                state_ = State::Aiming;
                timer_ = 0.0f;
            }
            break;
        case State::Aiming:
            if (ruveva && !AimKeeps(pose, *ruveva) && ruveva->reach < AimSeconds(pose, f.dt) &&
                spotTries_ < tuning_.spotTries) {
                // Too near for an aim away from it: to a spot from which the object and the
                // Ruveva are in view together, and the aim there keeps it frozen.
                if (WalkToAimSpot(f, pose, *ruveva)) break;
            }
            if (ruveva && !AimKeeps(pose, *ruveva) && ruveva->reach < AimSeconds(pose, f.dt)) {
                // The aim would take longer than the Ruveva needs to come: a look freezes it
                // first, and frozen, the bot steps back from it in view until there is time.
                f.hands.ReleaseAll();
                if (ruveva->frozen) {
                    const pf::Vec3 away = pose.feet + (pose.feet - ruveva->ruveva) * 2.0f;
                    BotWalker::StepTowards(pose, away, ruveva->seeAt, f.hands);
                } else {
                    BotWalker::Face(pose, ruveva->seeAt, f.hands);
                }
                timer_ = 0.0f;
                break;
            }
            if (BotWalker::Aim(pose, AimPoint(), AimTolerance(pose), f.hands)) {
                if (const std::string blocked = InTheWay(pose); !blocked.empty()) {
                    f.log.Note(blocked + " is in the way of " + targetName_ + ": from closer");
                    Retry();  // from closer, where the view may reach past what is in the way
                    break;
                }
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

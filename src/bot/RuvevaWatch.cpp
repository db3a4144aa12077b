#include "bot/RuvevaWatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/BotEyes.h"
#include "bot/BotHands.h"
#include "items/Powerup.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"

namespace rv {

namespace {

constexpr float kLookAtDistance = 10.0f;  // m out along the view to the point it centres on
constexpr float kLookHeight = 2.0f;       // m above its feet: just below its eyes
constexpr float kMaxPitch = 30.0f;
constexpr float kClosingSmoothing = 0.1f;   // s over which the bot's own approach is averaged
constexpr float kCornered = 1.5f;           // m: no open step back this long, and the bot is cornered
constexpr int kRetreatTurns = 17;          // directions tried for a step back
constexpr float kRetreatSpread = 15.0f;    // degrees between them: 240 degrees in all
constexpr int kEffigyEnding = 3;           // s of an effigy's hold left when the watch takes over again

// The seconds the running effigy still holds the Ruveva (0 with none).
int EffigySecondsLeft() {
    for (const Powerup* p : BotEyes::RunningPowerups())
        if (p->type == UseItemType::Effigy) return p->currentTime;
    return 0;
}

// Half the view's width and height in degrees, as the picture is drawn: a narrow screen widens
// the height angle so the width stays, a wide one keeps the authored height.
struct HalfView {
    float across = 45.0f;
    float up = 30.0f;
};

HalfView HalfViewAngles() {
    const pf::Camera* camera = pf::Camera::main();
    if (!camera) return {};
    const float vertical = camera->effectiveFieldOfView();
    HalfView half;
    half.up = vertical * 0.5f;
    half.across = std::atan(std::tan(half.up * pf::Mathf::kDeg2Rad) * camera->aspect()) * pf::Mathf::kRad2Deg;
    return half;
}

}  // namespace

float RuvevaWatch::TimeToReach(float gap, float speed, float topSpeed, float accel) {
    if (gap <= 0.0f) return 0.0f;
    topSpeed = std::max(topSpeed, 0.01f);
    speed = std::clamp(speed, 0.0f, topSpeed);
    if (accel <= 0.0f) return gap / std::max(speed, 0.01f);
    const float rampTime = (topSpeed - speed) / accel;
    const float rampGap = speed * rampTime + 0.5f * accel * rampTime * rampTime;
    if (gap <= rampGap) return (-speed + std::sqrt(speed * speed + 2.0f * accel * gap)) / accel;
    return rampTime + (gap - rampGap) / topSpeed;
}

bool RuvevaWatch::Stirring(const pf::Vec3& feet, float within) {
    const auto sight = Look();
    // An effigy's hold is time to get on, not to stand about.
    if (!sight || (sight->waiting && !sight->inSight)) return false;
    const pf::Vec3 off = sight->position - feet;
    return sight->hunting || off.x * off.x + off.z * off.z < within * within;
}

std::optional<RuvevaWatch::Sight> RuvevaWatch::Look() {
    const Ruveva* r = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    if (!r || !r->object().activeInHierarchy() || r->isGrabbingPlayer) return std::nullopt;
    Sight s;
    s.position = r->transform().position();
    s.speed = r->agent ? glm::length(r->agent->velocity()) : 0.0f;
    const float pace = r->doDoubleSpeed ? r->speeds.seesPlayerDouble : r->speeds.seesPlayer;
    s.topSpeed = (r->overrideSpeed != 0.0f ? r->overrideSpeed : pace) * r->speedMultiplier;
    s.inSight = r->canSeePlayer;
    s.frozen = r->isStill;
    s.seen = r->isBeenLookedAt;
    // An effigy about to let it go no longer spares the watch: it is looked at again in time.
    s.effigy = r->frozenByEffigy && EffigySecondsLeft() > kEffigyEnding;
    s.waiting = r->startFrozen;
    s.hunting = r->canSeePlayer || r->interestInPlayer > Ruveva::kHuntingInterest;
    return s;
}

RuvevaWatch::Mode RuvevaWatch::Decide(const Sight& sight, const BotEyes::Pose& pose, float halfWidth, float frame,
                                      float turnPerFrame) const {
    if (sight.harmless()) return Mode::Free;
    const float distance = glm::length(sight.position - pose.feet);
    const float gap = distance - tuning_.grab - tuning_.margin;
    const float closing = sight.closing > 1.0f ? sight.closing : 0.0f;
    const float reach =
        TimeToReach(gap, (sight.frozen ? 0.0f : sight.speed) + closing, sight.topSpeed + closing, tuning_.accel);
    // A flick: the turn that brings it inside the edge, and two frames before the view shows it.
    const float off = std::fabs(BotEyes::TurnBetween(pose.yaw, BotEyes::YawTowards(pose.eye, sight.position)));
    const float turn = std::max(0.0f, off - (halfWidth - tuning_.inset));
    const float flick = (turn / std::max(turnPerFrame, 1.0f) + 2.0f) * frame;
    if (!(sight.seen && sight.frozen)) {
        if (reach < flick + tuning_.reserve) return Mode::Glance;
        // Coming on fast from afar: frozen at a distance it needs longer to come back.
        const float toStandoff = TimeToReach(distance - tuning_.standoff, sight.speed, sight.topSpeed, tuning_.accel);
        if (distance > tuning_.standoff && sight.speed > 0.5f * sight.topSpeed && toStandoff < flick + tuning_.reserve)
            return Mode::Glance;
    }
    const bool visible = sight.inSight && distance < tuning_.sightDistance;
    if (visible || reach < tuning_.watchWithin) return Mode::Edge;
    return Mode::Free;
}

float RuvevaWatch::EdgeYaw(const Sight& sight, const BotEyes::Pose& pose, float halfWidth, Mode mode) const {
    const float toward = BotEyes::YawTowards(pose.eye, sight.position);
    const float from = BotEyes::TurnBetween(toward, pose.yaw);
    const float side = from >= 0.0f ? 1.0f : -1.0f;
    if (mode == Mode::Glance) {
        const float inside = halfWidth - tuning_.inset;
        // Already well inside: the view stays where it is.
        if (std::fabs(from) <= inside) return pose.yaw;
        return toward + side * inside;
    }
    return toward + side * (halfWidth + tuning_.outset);
}

float RuvevaWatch::Jitter() {
    random_ ^= random_ >> 12, random_ ^= random_ << 25, random_ ^= random_ >> 27;
    return static_cast<float>((random_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

bool RuvevaWatch::GlanceBack(const Sight& sight, const BotEyes::Pose& pose, float dt) {
    // A player on a long walk looks over the shoulder now and then while it hunts them: the
    // look ends once the view holds it (one frozen tick) or after a moment.
    if (sight.seen) {
        sinceSeen_ = glanceLeft_ = 0.0f;
        return false;
    }
    sinceSeen_ += dt;
    if (glanceLeft_ > 0.0f) return (glanceLeft_ -= dt) > 0.0f;
    if (tuning_.glanceEvery <= 0.0f || sight.harmless() || !sight.hunting ||
        BotEyes::FlatDistance(sight.position, pose.feet) > tuning_.glanceWithin)
        return false;
    if (nextGlance_ <= 0.0f) nextGlance_ = tuning_.glanceEvery + tuning_.glanceJitter * Jitter();
    if (sinceSeen_ < nextGlance_) return false;
    sinceSeen_ = 0.0f;
    nextGlance_ = 0.0f;
    glanceLeft_ = tuning_.glanceLength;
    return true;
}

std::optional<pf::Vec3> RuvevaWatch::Retreat(const pf::Vec3& feet, const pf::Vec3& ruveva) {
    sinceRetreat_ = 0.0f;
    pf::NavWorld* nav = pf::NavWorld::Current();
    pf::Vec3 from;
    if (!nav || !nav->hasNavMesh() || !nav->SamplePosition(feet, 2.0f, from)) return std::nullopt;
    const float away = BotEyes::YawTowards(ruveva, feet);
    std::optional<pf::Vec3> best;
    float bestScore = -1e9f;
    std::vector<pf::Vec3> corners;
    for (int i = 0; i < 2 * kRetreatTurns; ++i) {
        // Round the bot but never towards the Ruveva; a short step where a long one meets a wall.
        const int turn = i % kRetreatTurns;
        const float yaw = away + (static_cast<float>(turn) - 0.5f * (kRetreatTurns - 1)) * kRetreatSpread;
        const float length = tuning_.retreatLength * (i < kRetreatTurns ? 1.0f : 0.5f);
        const float y = yaw * pf::Mathf::kDeg2Rad;
        const pf::Vec3 wanted = from + pf::Vec3(std::sin(y), 0.0f, std::cos(y)) * length;
        pf::Vec3 spot;
        // Only open floor: a spot the mesh moved far from where it was asked for is a wall.
        if (!nav->SamplePosition(wanted, 1.0f, spot) || BotEyes::FlatDistance(spot, wanted) > 0.4f) continue;
        if (!nav->FindPath(from, spot, corners) || corners.empty()) continue;
        float walk = 0.0f;
        pf::Vec3 at = from;
        for (const pf::Vec3& c : corners) walk += BotEyes::FlatDistance(at, c), at = c;
        const float straight = BotEyes::FlatDistance(from, spot);
        // Far from it, in a straight line, and on the way to where the bot is going.
        float score = BotEyes::FlatDistance(spot, ruveva) - 2.0f * (walk - straight);
        if (goal_) score -= 0.25f * BotEyes::FlatDistance(spot, *goal_);
        if (straight < kCornered || score <= bestScore) continue;
        bestScore = score;
        best = spot;
        // The first corner of the way there that is not underfoot.
        for (const pf::Vec3& c : corners)
            if (BotEyes::FlatDistance(from, c) > 0.5f) {
                best = c;
                break;
            }
    }
    return best;
}

std::optional<RuvevaWatch::View> RuvevaWatch::Frame(BotFrame& f, const BotEyes::Pose& pose) {
    const std::optional<Sight> sight = enabled_ ? Look() : std::nullopt;
    if (!sight) {
        lastFeet_.reset();
        mode_ = Mode::Free;
        tooClose_ = announced_ = false;
        return std::nullopt;
    }
    Sight seen = *sight;
    if (lastFeet_ && f.dt > 0.0f) {
        const pf::Vec3 step = pose.feet - *lastFeet_;
        const pf::Vec3 toward = seen.position - pose.feet;
        const float length = BotEyes::FlatDistance(seen.position, pose.feet);
        const float now = length > 0.01f ? (step.x * toward.x + step.z * toward.z) / length / f.dt : 0.0f;
        // Smoothed over a few frames: a stumble against a wall is no walk towards it.
        closing_ += (now - closing_) * std::min(1.0f, f.dt / kClosingSmoothing);
        seen.closing = closing_;
    }
    lastFeet_ = pose.feet;
    const HalfView half = HalfViewAngles();
    const float halfWidth = half.across;
    const float turnPerFrame = BotHands::MaxPixelsPerFrame() / BotHands::kPixelsPerDegree;
    mode_ = Decide(seen, pose, halfWidth, f.dt, turnPerFrame);
    const bool lookBack = GlanceBack(seen, pose, f.dt) && mode_ == Mode::Free;
    if (lookBack) mode_ = Mode::Glance;
    const float distance = glm::length(sight->position - pose.feet);
    tooClose_ = !sight->harmless() && distance < tuning_.tooClose;
    if (mode_ == Mode::Free && !tooClose_) {
        announced_ = false;
        return std::nullopt;
    }
    if (!announced_ && !lookBack) {
        f.log.Note("the Ruveva is near: keeping it at the edge of the view");
        announced_ = true;
    }
    const float yaw = EdgeYaw(*sight, pose, halfWidth, mode_);
    const pf::Vec3 eyes = sight->position + pf::Vec3(0.0f, kLookHeight, 0.0f);
    const float pitch = std::clamp(BotEyes::PitchTowards(pose.eye, eyes), -kMaxPitch, kMaxPitch);
    const float p = pitch * pf::Mathf::kDeg2Rad;
    auto along = [&](float yawDegrees) {
        const float y = yawDegrees * pf::Mathf::kDeg2Rad;
        return pose.eye + pf::Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)) * kLookAtDistance;
    };
    View view;
    view.ruveva = sight->position;
    view.eyes = eyes;
    view.keepWithin = halfWidth - tuning_.inset;
    view.keepWithinPitch = half.up - tuning_.inset;
    view.keepOut = tuning_.grab;
    view.lookAt = along(yaw);
    view.seeAt = along(EdgeYaw(*sight, pose, halfWidth, Mode::Glance));
    const float reach = TimeToReach(distance - tuning_.grab - tuning_.margin, sight->frozen ? 0.0f : sight->speed,
                                    sight->topSpeed, tuning_.accel);
    // A look back holds nothing up: it could not be on the bot soon.
    view.hold = (mode_ == Mode::Glance && !lookBack) || reach < tuning_.holdWithin;
    view.reach = reach;
    view.frozen = sight->frozen && sight->seen;
    sinceRetreat_ += f.dt;
    if (tooClose_) {
        if (!retreat_ || sinceRetreat_ > tuning_.retreatEvery) retreat_ = Retreat(pose.feet, sight->position);
        view.retreatTo = retreat_;
    } else {
        retreat_.reset();
    }
    return view;
}

}  // namespace rv

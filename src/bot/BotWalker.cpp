#include "bot/BotWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/nav/NavWorld.h"
#include "platform/time/Time.h"

namespace rv {

namespace {

constexpr int kDetourTurns = 16;      // directions tried for a way round the Ruveva
constexpr float kDetourWorth = 2.0f;  // m of cost a detour must save
constexpr float kSameFloor = 1.8f;    // m of height within which the bot stands on a goal's floor
constexpr float kHeldSpot = 1.0f;     // m within which a hold counts as the same spot again
constexpr float kRoundSide = 1.0f;    // m beside the held spot the way round goes by
constexpr float kRoundPast = 0.9f;    // m past it along the heading
constexpr float kRoundHold = 1.5f;    // s the way round is kept before the path is weighed again

// The navigation mesh of the level, baked on first use where the level did not need one itself.
pf::NavWorld* Navigation() {
    pf::NavWorld* nav = pf::NavWorld::Current();
    if (!nav) return nullptr;
    if (!nav->hasNavMesh()) nav->Build();
    return nav->hasNavMesh() ? nav : nullptr;
}

// The mesh keeps a thinner body than the player's off walls: each corner of the way, where it
// turns round a jamb or a table's edge, is moved out from the inside of the turn so the player's
// shoulders clear it too.
constexpr float kCornerClearance = 0.25f;

void WidenCorners(const pf::Vec3& from, std::vector<pf::Vec3>& corners) {
    pf::Vec3 before = from;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const pf::Vec3 c = corners[i];
        pf::Vec3 in = pf::Vec3(before.x - c.x, 0.0f, before.z - c.z), out = pf::Vec3(corners[i + 1].x - c.x, 0.0f, corners[i + 1].z - c.z);
        before = c;
        if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) continue;
        const pf::Vec3 inside = glm::normalize(in) + glm::normalize(out);
        if (glm::length(inside) < 1e-3f) continue;  // a straight run
        corners[i] = c - glm::normalize(inside) * kCornerClearance;
    }
}

bool PathCorners(const pf::Vec3& from, const pf::Vec3& to, std::vector<pf::Vec3>& corners) {
    corners.clear();
    pf::NavWorld* nav = Navigation();
    pf::Vec3 start, end;
    if (!nav || !nav->SamplePosition(from, 2.0f, start) || !nav->SamplePosition(to, 3.0f, end)) return false;
    if (!nav->FindPath(start, end, corners) || corners.empty()) return false;
    WidenCorners(from, corners);
    return true;
}

}  // namespace

void BotWalker::SetGoal(const pf::Vec3& goal, float arriveDistance) {
    goal_ = goal;
    arrive_ = arriveDistance;
    corners_.clear();
    next_ = 0;
    sinceRepath_ = 1e9f;
    stillFor_ = 0.0f;
    sidestep_ = 0.0f;
}

void BotWalker::Repath(const pf::Vec3& from) {
    sinceRepath_ = 0.0f;
    next_ = 0;
    if (const auto via = avoid_ ? Detour(from, *avoid_) : std::nullopt) {
        std::vector<pf::Vec3> rest;
        if (PathCorners(from, *via, corners_) && PathCorners(*via, goal_, rest)) {
            corners_.insert(corners_.end(), rest.begin(), rest.end());
            corners_.push_back(goal_);
            return;
        }
    }
    if (!PathCorners(from, goal_, corners_)) corners_.clear();
    corners_.push_back(goal_);  // the last leg leads to the goal itself, off the mesh or not
}

std::optional<pf::Vec3> BotWalker::Detour(const pf::Vec3& from, const pf::Vec3& avoid) const {
    if (BotEyes::FlatDistance(from, avoid) > tuning_.detourWithin) return std::nullopt;
    const float direct = PathCost(from, goal_, avoid, tuning_.detourClearance);
    // The way passes clear of it: no detour.
    if (direct < PathLength(from, goal_) + kDetourWorth) return std::nullopt;
    return BestVia(from, goal_, avoid, tuning_.detourClearance, direct, nullptr);
}

float BotWalker::WayCost(const pf::Vec3& from, const pf::Vec3& goal, const pf::Vec3& avoid, float clearance) const {
    const float direct = PathCost(from, goal, avoid, clearance);
    float cost = direct;
    if (direct >= PathLength(from, goal) + kDetourWorth) BestVia(from, goal, avoid, clearance, direct, &cost);
    return cost;
}

const std::vector<pf::Vec3>& BotWalker::MeshPoints() const {
    pf::NavWorld* nav = Navigation();
    if (!nav) {
        meshPoints_.clear();
        meshPolygons_ = -1;
        return meshPoints_;
    }
    // Another level's mesh: another count, or the first middle no longer on it.
    pf::Vec3 on;
    const bool same = meshPolygons_ == nav->polygonCount() && !meshPoints_.empty() &&
                      nav->SamplePosition(meshPoints_.front(), 0.3f, on) &&
                      glm::length(on - meshPoints_.front()) < 0.05f;
    if (same) return meshPoints_;
    meshPoints_.clear();
    meshPolygons_ = nav->polygonCount();
    for (const pf::NavWorld::Polygon& polygon : nav->Polygons()) {
        if (polygon.corners.empty()) continue;
        pf::Vec3 middle(0.0f);
        for (const pf::Vec3& c : polygon.corners) middle += c;
        middle /= static_cast<float>(polygon.corners.size());
        if (nav->SamplePosition(middle, 0.5f, on)) meshPoints_.push_back(on);
    }
    return meshPoints_;
}

std::optional<pf::Vec3> BotWalker::BestVia(const pf::Vec3& from, const pf::Vec3& goal, const pf::Vec3& avoid,
                                           float clearance, float direct, float* cost) const {
    pf::NavWorld* nav = Navigation();
    if (!nav) return std::nullopt;
    // Points a few metres round the bot, and the middles of the mesh's polygons near it (the
    // foot of another stair, a doorway round the far side), cheapest-looking first.
    vias_.clear();
    auto consider = [&](const pf::Vec3& via) {
        vias_.emplace_back(glm::length(via - from) + glm::length(goal - via), via);
    };
    for (int i = 0; i < 2 * kDetourTurns; ++i) {
        const float yaw = static_cast<float>(i % kDetourTurns) * (360.0f / kDetourTurns) * pf::Mathf::kDeg2Rad;
        const float radius = i < kDetourTurns ? 3.0f : 6.0f;
        const pf::Vec3 wanted = from + pf::Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * radius;
        pf::Vec3 via;
        if (nav->SamplePosition(wanted, 1.0f, via) && BotEyes::FlatDistance(via, wanted) <= 0.6f) consider(via);
    }
    for (const pf::Vec3& point : MeshPoints())
        if (BotEyes::FlatDistance(point, from) < tuning_.detourSearch &&
            (BotEyes::FlatDistance(point, avoid) > clearance || std::fabs(point.y - avoid.y) > kSameFloor))
            consider(point);
    std::sort(vias_.begin(), vias_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::optional<pf::Vec3> best;
    float bestCost = direct - kDetourWorth;
    int tried = 0;
    for (const auto& [bound, via] : vias_) {
        // No way by this point can be cheaper than its straight line.
        if (bound >= bestCost || ++tried > tuning_.detourTries) break;
        // Only a point the bot can walk to: a roof's polygon is on the mesh too.
        if (!PathCorners(from, via, reach_) || glm::length(reach_.back() - via) > 0.5f) continue;
        const float c = PathCost(from, via, avoid, clearance) + PathCost(via, goal, avoid, clearance);
        if (c < bestCost) bestCost = c, best = via;
    }
    if (cost && best) *cost = bestCost;
    return best;
}

float BotWalker::KeepOut(const pf::Vec3& feet, float moveYaw, const pf::Vec3& ruveva, float radius, float band,
                         bool slidIn) {
    const float distance = BotEyes::FlatDistance(feet, ruveva);
    if (distance > radius + band) return moveYaw;
    const float toward = BotEyes::YawTowards(feet, ruveva);
    const float off = BotEyes::TurnBetween(toward, moveYaw);
    // At least square to the way to it at the band's edge, half a metre inside the ring straight out.
    const float least =
        slidIn ? 180.0f : 90.0f + 90.0f * std::clamp((radius + band - distance) / (band + 0.5f), 0.0f, 1.0f);
    if (std::fabs(off) >= least) return moveYaw;
    return toward + (off >= 0.0f ? least : -least);
}

float BotWalker::Guard(const pf::Vec3& feet, float moveYaw) {
    if (!danger_ || std::fabs(feet.y - danger_->y) > kSameFloor) return moveYaw;
    const float distance = BotEyes::FlatDistance(feet, *danger_);
    const float band = dangerRadius_ + tuning_.guardBand;
    const bool slidIn = guardedAt_ < band && distance < guardedAt_ - 0.01f;
    guardedAt_ = distance < band ? distance : 1e9f;
    return KeepOut(feet, moveYaw, *danger_, dangerRadius_, tuning_.guardBand, slidIn);
}

pf::Vec3 BotWalker::NextCorner(const pf::Vec3& from) {
    while (next_ + 1 < corners_.size() && BotEyes::FlatDistance(from, corners_[next_]) < tuning_.cornerReached) ++next_;
    return corners_[next_];
}

bool BotWalker::Held(const pf::Vec3& at, float dt) {
    if (BotEyes::FlatDistance(at, lastMoved_) > 0.25f) {
        lastMoved_ = at;
        stillFor_ = 0.0f;
        return false;
    }
    stillFor_ += dt;
    return stillFor_ > (avoid_ ? tuning_.stuckNearRuveva : tuning_.stuckSeconds);
}

void BotWalker::WalkRelative(float viewYaw, float moveYaw, BotHands& hands, bool run) {
    const float rel = BotEyes::TurnBetween(viewYaw, moveYaw);
    const float a = std::fabs(rel);
    hands.Hold(BotHands::Walk::Forward, a < 67.5f);
    hands.Hold(BotHands::Walk::Back, a > 112.5f);
    hands.Hold(BotHands::Walk::Right, rel > 22.5f && rel < 157.5f);
    hands.Hold(BotHands::Walk::Left, rel < -22.5f && rel > -157.5f);
    hands.Run(run);
}

bool BotWalker::WayRoundHeldSpot() {
    pf::NavWorld* nav = Navigation();
    if (!nav) return false;
    const float y = heldYaw_ * pf::Mathf::kDeg2Rad;
    const pf::Vec3 ahead(std::sin(y), 0.0f, std::cos(y)), side(ahead.z, 0.0f, -ahead.x);
    // The sides in turn, starting with the other one each time it is held here again.
    for (int i = 0; i < 2; ++i) {
        const float sign = ((heldHere_ + i) % 2 == 0) ? 1.0f : -1.0f;
        const pf::Vec3 want = heldAt_ + side * (sign * kRoundSide) + ahead * kRoundPast;
        pf::Vec3 via;
        // Open floor there, straight on from the held spot (not through a wall and round by a door).
        if (!nav->SamplePosition(want, 0.3f, via) || BotEyes::FlatDistance(via, want) > 0.25f) continue;
        std::vector<pf::Vec3> rest;
        if (!PathCorners(heldAt_, via, rest) || rest.size() > 2) continue;
        if (!PathCorners(via, goal_, rest)) continue;
        corners_.assign(1, via);
        corners_.insert(corners_.end(), rest.begin(), rest.end());
        corners_.push_back(goal_);
        next_ = 0;
        sinceRepath_ = -kRoundHold;
        return true;
    }
    return false;
}

int BotWalker::SafeSidestep(const BotEyes::Pose& pose, const pf::Vec3& avoid) const {
    // Of the three steps (on with a jump, back left, back right) the one that leads farthest
    // from the Ruveva's side: a blind step into it is the end.
    const float toward = BotEyes::YawTowards(pose.feet, avoid);
    // 0: back and right, 1: on, 2: back and left
    const float moves[3] = {pose.yaw + 135.0f, pose.yaw, pose.yaw - 135.0f};
    int best = 1;
    float bestOff = -1.0f;
    for (int v = 0; v < 3; ++v) {
        const float off = std::fabs(BotEyes::TurnBetween(toward, moves[v]));
        if (off > bestOff) bestOff = off, best = v;
    }
    return best;
}

bool BotWalker::Heading(const BotEyes::Pose& pose, const pf::Vec3& point, float cone) const {
    const pf::Vec3 corner = corners_.empty() ? goal_ : corners_[std::min(next_, corners_.size() - 1)];
    const float toCorner = BotEyes::YawTowards(pose.feet, corner);
    return std::fabs(BotEyes::TurnBetween(toCorner, BotEyes::YawTowards(pose.feet, point))) < cone;
}

bool BotWalker::Step(const BotEyes::Pose& pose, float dt, BotHands& hands, const pf::Vec3* watch,
                     const pf::Vec3* avoid) {
    // Arrived only on the goal's own floor: under a gallery the page on it is no nearer.
    if (BotEyes::FlatDistance(pose.feet, goal_) <= arrive_ && std::fabs(pose.feet.y - goal_.y) < kSameFloor) {
        hands.ReleaseAll();
        return true;
    }
    sinceRepath_ += dt;
    // Near the Ruveva, the way is weighed again more often: it moves.
    const float repath = avoid_ ? tuning_.repathSeconds * 0.5f : tuning_.repathSeconds;
    if (corners_.empty() || sinceRepath_ > repath) Repath(pose.feet);
    if (sidestep_ > 0.0f) {
        sidestep_ -= dt;
        if (sidestep_ <= 0.0f) {
            hands.ReleaseAll();
            if (heldHere_ < 2 || avoid_ || !WayRoundHeldSpot()) Repath(pose.feet);
        }
        return false;
    }
    if (Held(pose.feet, dt)) {
        const pf::Vec3 heading = corners_.empty() ? goal_ : corners_[std::min(next_, corners_.size() - 1)];
        heldHere_ = BotEyes::FlatDistance(pose.feet, heldAt_) < kHeldSpot ? heldHere_ + 1 : 1;
        heldAt_ = pose.feet;
        heldYaw_ = BotEyes::YawTowards(pose.feet, heading);
        // A step, a prop or a door leaf holds it: jump onto it, then step aside one way and the
        // other.
        hands.ReleaseAll();
        int variant = ++sidestepCount_ % 3;
        if (avoid_) variant = SafeSidestep(pose, *avoid_);
        switch (variant) {
            case 1:
                hands.Hold(BotHands::Walk::Forward, true);
                hands.TapKey(pf::KeyCode::Space);
                break;
            case 2:
                hands.Hold(BotHands::Walk::Left, true), hands.Hold(BotHands::Walk::Back, true);
                break;
            default:
                hands.Hold(BotHands::Walk::Right, true), hands.Hold(BotHands::Walk::Back, true);
                break;
        }
        sidestep_ = tuning_.sidestepSeconds;
        stillFor_ = 0.0f;
        return false;
    }
    const pf::Vec3 corner = NextCorner(pose.feet);
    if (watch) {
        // The view is held where it is told (the Ruveva at its edge); the keys walk the path,
        // running whichever way that is.
        float moveYaw = BotEyes::YawTowards(pose.feet, corner);
        if (avoid) {
            // Past it along the tangent of a circle round it, on the side of the way ahead.
            const float distance = BotEyes::FlatDistance(pose.feet, *avoid);
            const float toward = BotEyes::YawTowards(pose.feet, *avoid);
            const float off = BotEyes::TurnBetween(toward, moveYaw);
            // Within the clearance already, it slides along it and out, the more the nearer.
            const float skirt = distance > tuning_.clearance
                                    ? std::asin(tuning_.clearance / distance) * pf::Mathf::kRad2Deg + 5.0f
                                    : 90.0f + 90.0f * (tuning_.clearance - distance) / tuning_.clearance;
            if (std::fabs(off) < skirt) moveYaw = toward + (off >= 0.0f ? skirt : -skirt);
        }
        moveYaw = Guard(pose.feet, moveYaw);
        Face(pose, *watch, hands);
        WalkRelative(pose.yaw, moveYaw, hands, true);
        return false;
    }
    const float turn = BotEyes::TurnBetween(pose.yaw, BotEyes::YawTowards(pose.feet, corner));
    hands.Turn(turn, -pose.pitch * 0.2f);
    const bool onHeading = std::fabs(turn) < tuning_.walkCone;
    hands.Hold(BotHands::Walk::Forward, onHeading);
    hands.Hold(BotHands::Walk::Back, false);
    hands.Hold(BotHands::Walk::Left, false);
    hands.Hold(BotHands::Walk::Right, false);
    hands.Run(onHeading && std::fabs(turn) < 10.0f && BotEyes::FlatDistance(pose.feet, corner) > tuning_.runBeyond);
    if (!onHeading) stillFor_ = 0.0f;  // turning on the spot is not being held
    return false;
}

bool BotWalker::Aim(const BotEyes::Pose& pose, const pf::Vec3& point, float tolerance, BotHands& hands) {
    const float yaw = BotEyes::TurnBetween(pose.yaw, BotEyes::YawTowards(pose.eye, point));
    const float pitch = BotEyes::PitchTowards(pose.eye, point) - pose.pitch;
    if (std::fabs(yaw) <= tolerance && std::fabs(pitch) <= tolerance) return true;
    // Six tenths of the way each 60th of a second, whatever the frame rate: an aim settles in the
    // same time at 30 frames a second as at 60.
    const float dt = std::clamp(static_cast<float>(pf::Time::unscaledDeltaTime()), 1.0f / 240.0f, 1.0f / 20.0f);
    const float share = 1.0f - std::pow(0.4f, dt * 60.0f);
    hands.Turn(yaw * share, pitch * share);
    return false;
}

void BotWalker::Face(const BotEyes::Pose& pose, const pf::Vec3& point, BotHands& hands) {
    hands.Turn(BotEyes::TurnBetween(pose.yaw, BotEyes::YawTowards(pose.eye, point)),
               BotEyes::PitchTowards(pose.eye, point) - pose.pitch);
}

float BotWalker::PathCost(const pf::Vec3& from, const pf::Vec3& goal, const pf::Vec3& avoid, float clearance) {
    std::vector<pf::Vec3> corners;
    if (!PathCorners(from, goal, corners)) corners.clear();
    corners.push_back(goal);
    float cost = 0.0f;
    pf::Vec3 at = from;
    for (const pf::Vec3& c : corners) {
        // Every half metre of the way that passes within the clearance costs as a long detour.
        const float length = BotEyes::FlatDistance(at, c);
        const int steps = std::max(1, static_cast<int>(length / 0.5f));
        for (int i = 0; i < steps; ++i) {
            const pf::Vec3 p = at + (c - at) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(steps));
            // A floor above or below it is no nearer.
            const float near = std::fabs(p.y - avoid.y) < kSameFloor ? clearance - BotEyes::FlatDistance(p, avoid) : 0.0f;
            cost += (length / static_cast<float>(steps)) * (1.0f + (near > 0.0f ? 10.0f * near : 0.0f));
        }
        at = c;
    }
    return cost;
}

float BotWalker::PathLength(const pf::Vec3& from, const pf::Vec3& goal) {
    std::vector<pf::Vec3> corners;
    if (!PathCorners(from, goal, corners)) return glm::length(goal - from);
    float length = 0.0f;
    pf::Vec3 at = from;
    for (const pf::Vec3& c : corners) {
        length += glm::length(c - at);
        at = c;
    }
    return length + glm::length(goal - at);
}

void BotWalker::StepTowards(const BotEyes::Pose& pose, const pf::Vec3& goal, const pf::Vec3& lookAt,
                            BotHands& hands) {
    Face(pose, lookAt, hands);
    WalkRelative(pose.yaw, BotEyes::YawTowards(pose.feet, goal), hands, true);
}

}  // namespace rv

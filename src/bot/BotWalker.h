#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "bot/BotEyes.h"
#include "bot/BotHands.h"

namespace rv {

// Walks the bot to a goal the way a player does: along the navigation mesh's path (straight
// at the goal where the level has none), turning the view with the mouse and holding the walk
// keys, running on long straight legs, and stepping aside when a wall or a prop holds it.
class BotWalker {
public:
    struct Tuning {
        float cornerReached = 0.35f;  // m: a path corner this close counts as passed
        float walkCone = 35.0f;       // degrees off the heading within which it walks on
        float runBeyond = 4.0f;       // m of straight leg ahead that make it run
        float repathSeconds = 1.0f;
        float stuckSeconds = 1.5f;  // seconds without moving 0.25 m that count as held
        float stuckNearRuveva = 0.4f;  // the same with the Ruveva near: no time to lose
        float sidestepSeconds = 0.6f;
        float clearance = 2.5f;  // m (flat) kept from a point it skirts
        float detourWithin = 10.0f;    // m: a Ruveva this near is walked round by a detour
        float detourClearance = 3.0f;  // m a detour's way keeps from it
        float detourSearch = 14.0f;    // m (flat) within which points of the mesh are tried as a way round
        int detourTries = 64;          // ways round weighed at most per plan
        float guardBand = 0.8f;        // m beyond the seizing ring within which no step leads inwards
    };

    BotWalker() = default;
    explicit BotWalker(Tuning tuning) : tuning_(tuning) {}

    void SetGoal(const pf::Vec3& goal, float arriveDistance);
    // A point the way should keep clear of (the Ruveva), or none.
    void SetAvoid(std::optional<pf::Vec3> point) { avoid_ = point; }
    // Where the Ruveva stands and how near it seizes, or none: no step the walker takes while it
    // watches leads into that ring, whatever the way ahead or a wall beside it would have.
    void SetDanger(std::optional<pf::Vec3> point, float radius) { danger_ = point, dangerRadius_ = radius; }
    const pf::Vec3& goal() const { return goal_; }
    // One frame's walking; true once the bot stands within the arrival distance (keys released).
    // With a point to look at it centres the view there and walks sideways or backwards.
    // With a point to `avoid` (a frozen Ruveva) it skirts round it at `clearance`.
    bool Step(const BotEyes::Pose& pose, float dt, BotHands& hands, const pf::Vec3* watch = nullptr,
              const pf::Vec3* avoid = nullptr);
    // True when the way ahead leads within `cone` degrees of `point`.
    bool Heading(const BotEyes::Pose& pose, const pf::Vec3& point, float cone) const;
    // Turns the view towards a point; true once it is centred within `tolerance` degrees.
    static bool Aim(const BotEyes::Pose& pose, const pf::Vec3& point, float tolerance, BotHands& hands);
    // Turns the view straight at a point, as fast as a flick of the mouse goes.
    static void Face(const BotEyes::Pose& pose, const pf::Vec3& point, BotHands& hands);
    // How far the path to `goal` is from `from` (the straight distance where no path exists).
    static float PathLength(const pf::Vec3& from, const pf::Vec3& goal);
    // The path's length, with every stretch that passes within `clearance` of `avoid` dearer the
    // nearer it comes.
    static float PathCost(const pf::Vec3& from, const pf::Vec3& goal, const pf::Vec3& avoid, float clearance);
    // The cost of the cheapest way to `goal`: the path, or a way round by another point of the
    // mesh (down one flight and up another) where that keeps clearer of `avoid`.
    float WayCost(const pf::Vec3& from, const pf::Vec3& goal, const pf::Vec3& avoid, float clearance) const;
    // The heading `moveYaw` (degrees) of a step from `feet`, turned where it must be so that the
    // step keeps out of the ring of `radius` round `ruveva`: within `band` beyond the ring it
    // leads along it at most, the nearer the more outwards; inside it, or after a step that
    // still brought the bot nearer (`slidIn`: a rail turned it in), it leads straight out.
    static float KeepOut(const pf::Vec3& feet, float moveYaw, const pf::Vec3& ruveva, float radius, float band,
                         bool slidIn);
    // Runs straight at a goal while the view is centred on `lookAt`.
    static void StepTowards(const BotEyes::Pose& pose, const pf::Vec3& goal, const pf::Vec3& lookAt, BotHands& hands);

private:
    void Repath(const pf::Vec3& from);
    pf::Vec3 NextCorner(const pf::Vec3& from);
    // The sidestep (as numbered in Step) that leads farthest from `avoid`.
    int SafeSidestep(const BotEyes::Pose& pose, const pf::Vec3& avoid) const;
    // A point to go by so that the way keeps clear of `avoid`, when the straight way does not.
    std::optional<pf::Vec3> Detour(const pf::Vec3& from, const pf::Vec3& avoid) const;
    // The point to go by that makes the way to `goal` cheapest, when one beats `direct` by the
    // worth of a detour; its cost in `cost`.
    std::optional<pf::Vec3> BestVia(const pf::Vec3& from, const pf::Vec3& goal, const pf::Vec3& avoid,
                                    float clearance, float direct, float* cost) const;
    // The middles of the mesh's polygons, kept while the mesh stays the same.
    const std::vector<pf::Vec3>& MeshPoints() const;
    // KeepOut for this step, from the danger set and the distance at the last guarded step.
    float Guard(const pf::Vec3& feet, float moveYaw);
    bool Held(const pf::Vec3& at, float dt);
    // Held again where it was held before (an open door leaf across the mesh's straight way): the
    // way goes by a point beside and past that spot, on whichever side open floor leads round.
    bool WayRoundHeldSpot();
    // Holds the walk keys that move the bot along `moveYaw` while it looks along its yaw.
    static void WalkRelative(float viewYaw, float moveYaw, BotHands& hands, bool run = false);

    Tuning tuning_;
    pf::Vec3 goal_{0.0f};
    std::optional<pf::Vec3> avoid_;
    std::optional<pf::Vec3> danger_;
    float dangerRadius_ = 0.0f;
    float guardedAt_ = 1e9f;  // m from the ring's centre when the last guarded step was taken
    mutable std::vector<pf::Vec3> meshPoints_;
    mutable int meshPolygons_ = -1;
    mutable std::vector<std::pair<float, pf::Vec3>> vias_;
    mutable std::vector<pf::Vec3> reach_;
    float arrive_ = 1.0f;
    std::vector<pf::Vec3> corners_;
    std::size_t next_ = 0;
    float sinceRepath_ = 1e9f;
    pf::Vec3 lastMoved_{0.0f};
    float stillFor_ = 0.0f;
    float sidestep_ = 0.0f;
    int sidestepCount_ = 0;
    pf::Vec3 heldAt_{0.0f};     // where it was last held
    float heldYaw_ = 0.0f;      // the heading it was held on
    int heldHere_ = 0;          // times in a row it was held about that spot
};

}  // namespace rv

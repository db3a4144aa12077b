#pragma once
#include <vector>

#include "monster/Ruveva.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The level's manager of the hunt: it owns the level's Ruveva and its patrol (walk to a point,
// pause there 3.5 to 5 s, head for a different random point), the two level-wide switches (the
// Ruveva active at all; tracking the player no matter what) and the sight distance of the
// Ruveva's tests. Each level brings its own and the newest one takes the static field.
class AiController : public pf::Component {
public:
    static pf::Ref<AiController> ai;

    std::vector<pf::Ref<pf::SceneObject>> pathPoints;
    int currentPathPoint = 0;
    float pathCooldown = 0.0f;        // seconds of pause left at a reached point
    bool awaitingReset = false;       // the current point is reached and the pause runs
    bool forceToTrackPlayer = false;  // never cleared
    float maxDistanceSee = 22.0f;     // metres
    float pathCooldownLow = 3.5f;
    float pathCooldownHigh = 5.0f;
    pf::Ref<Ruveva> ruveva;

    static constexpr float kArrivalDistance = 2.5f;

    // Where the patrol goes: the player while tracking is forced, else the current point; the
    // origin without points, and the Ruveva's own position while the current point is missing
    // (so it counts as reached and the next draw skips it).
    pf::Vec3 GetPath() const;
    // Called each patrolling tick with the Ruveva's position: on arrival (and no pause under
    // way) the pause starts and the answer is true.
    bool CheckReachedPathEnd(const pf::Vec3& pos);
    // From now on the Ruveva hunts the player whatever its interest, closets or not.
    // From now on it heads for the player; one that waited for its first sight of the player
    // (the noise of a dig, a blast) waits no longer.
    void SetRuvevaAwareOfPlayer();
    // Switch the Ruveva's scene object on or off; a Ruveva that seized the player stays on.
    void ActivateRuveva();
    void DisableRuveva();

    static void DescribeFields(pf::FieldTable<AiController>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
    void OnPhysicsTick() override;

private:
    // A different usable point in one draw; false (logged once) when there is none.
    bool PickNextPathPoint();
    bool PointUsable(int index) const;

    bool reportedNoPatrol_ = false;
};

}  // namespace rv

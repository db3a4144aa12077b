#pragma once
#include <vector>

#include "monster/Ruveva.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// The level's manager of the hunt: it owns the level's Ruveva, its patrol points and the two
// level-wide switches (the Ruveva active at all; tracking the player no matter what). Each level
// brings its own and the newest one takes the static field.
class AiController : public pf::Component {
public:
    static pf::Ref<AiController> ai;

    std::vector<pf::Ref<pf::SceneObject>> pathPoints;
    int currentPathPoint = 0;
    float pathCooldown = 0.0f;
    bool awaitingReset = false;
    bool forceToTrackPlayer = false;  // never cleared
    float maxDistanceSee = 22.0f;     // metres
    float pathCooldownLow = 3.5f;
    float pathCooldownHigh = 5.0f;
    pf::Ref<Ruveva> ruveva;

    // From now on the Ruveva hunts the player whatever its interest.
    void SetRuvevaAwareOfPlayer() { forceToTrackPlayer = true; }
    // Switch the Ruveva's scene object on or off.
    void ActivateRuveva();
    void DisableRuveva();

    static void DescribeFields(pf::FieldTable<AiController>& t);

protected:
    void OnCreate() override;
};

}  // namespace rv

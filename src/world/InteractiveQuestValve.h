#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

// The cellar's pipe valve: fitting the valve (used up) drains the flooded room in a second,
// removes the blockers, wakes the Ruveva, opens the camera tutorial and saves. Records 2; a
// restored valve stands fitted, the water gone and the Ruveva awake.
class InteractiveQuestValve : public Interactive {
public:
    static constexpr const char* kValve = "Valve";
    static constexpr int kStateTurned = 2;
    static constexpr float kTurnDegreesPerSecond = 150.0f;
    static constexpr float kDrainSeconds = 1.0f;
    static constexpr float kWakeDelay = 1.5f;
    static constexpr float kTutorialDelay = 2.0f;
    static constexpr float kSettleSeconds = 1.5f;

    pf::Ref<pf::SceneObject> valveObject;
    std::shared_ptr<pf::AudioClip> valveTurnSound;
    // The water running away, heard from the moment the valve turns (optional).
    std::shared_ptr<pf::AudioClip> drainSound;
    pf::Ref<pf::SceneObject> waterDisplay;
    std::vector<pf::Ref<pf::SceneObject>> blockers;
    // Where the water surface stands before and after draining (local positions).
    pf::Vec3 waterFull{-13.95f, -4.29f, 4.42f};
    pf::Vec3 waterDrained{-13.95f, -8.0f, 4.42f};

    // Uses the valve up when the player carries one.
    bool HasValve();
    void Interact() override;
    void SetState(std::int32_t state) override;

    static void DescribeFields(pf::FieldTable<InteractiveQuestValve>& t);

private:
    pf::Sequence TurnValve();
};

}  // namespace rv

#pragma once
#include "core/SceneIndex.h"
#include "world/Interactive.h"

namespace rv {

// The house's front door: once the vault has been opened it ends the story (with the "job done"
// achievement when the player leaves with loot, "job not done" without); before that the player
// is not ready to leave.
class InteractiveEndgameDoor : public Interactive {
public:
    static constexpr int kNotReadyText = 201;  // "I'm not ready to leave yet..."
    static constexpr float kNotReadySeconds = 2.0f;
    static constexpr int kEndingScene = SceneIndex::Ending;
    static constexpr int kEndingSpawn = 0;
    static constexpr int kEndingTransition = 2;

    void Interact() override;

    static void DescribeFields(pf::FieldTable<InteractiveEndgameDoor>& t) { t.Inherit<Interactive>(); }
};

}  // namespace rv

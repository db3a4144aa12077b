#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace rv {

class InteractiveQuestTurnSword;

// The bookcase behind the four swords: when the swords read 180, 0, 0 and 180 degrees it sinks
// into the floor over 2 s and switches the hidden room on. It does so once per level, however
// often the check passes (restored swords pass it one after another).
class QuestSwordBookcase : public pf::Component {
public:
    static constexpr float kSinkRate = 0.5f;
    static constexpr float kAngleTolerance = 0.5f;  // degrees
    static constexpr float kSolution[4] = {180.0f, 0.0f, 0.0f, 180.0f};

    std::vector<pf::Ref<InteractiveQuestTurnSword>> swordSequence;
    pf::Ref<pf::AudioSource> audioSource;
    std::shared_ptr<pf::AudioClip> activationSound;
    pf::Ref<pf::SceneObject> activateObject;
    std::vector<pf::Ref<pf::SceneObject>> activateAdditional;
    // Where the bookcase stands and where it sinks to (world positions).
    pf::Vec3 standingPosition{-47.33f, -2.0f, 5.121f};
    pf::Vec3 sunkPosition{-47.33f, -5.03f, 5.121f};

    // Whether the four swords stand right.
    bool SwordsSolved() const;
    void CheckSequence();
    bool isFinished() const { return finished_; }

    static void DescribeFields(pf::FieldTable<QuestSwordBookcase>& t);

private:
    pf::Sequence Finished();

    bool finished_ = false;
};

}  // namespace rv

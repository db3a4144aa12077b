#pragma once
#include "platform/math/Vec.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

class QuestSwordBookcase;

// One of the four swords on the study wall: a tap turns it a quarter turn about its z angle over
// a second and asks the bookcase whether the four now stand right. The swords are mounted so a
// turn of the z angle shows in the y angle the bookcase reads. Records the z angle it was set to
// (0..359), which a reload sets again. The sword keeps its own z angle over its mounted pose:
// read back, the mounted pose folds the z angle into y, so the readback cannot be recorded.
class InteractiveQuestTurnSword : public Interactive {
public:
    static constexpr float kTurnDegrees = 90.0f;
    static constexpr float kTurnSeconds = 1.0f;

    pf::Ref<pf::SceneObject> turnObject;
    pf::Ref<QuestSwordBookcase> mainBookcase;

    void Interact() override;
    void SetState(std::int32_t state) override;
    // The sword's world y angle, as the bookcase reads it.
    float GetAngle() const;

    static void DescribeFields(pf::FieldTable<InteractiveQuestTurnSword>& t);

private:
    pf::Sequence Turn();
    void AskBookcase();
    void TakeMountedPose();
    void Pose(float zAngle);

    pf::Vec3 mountedPose_{0.0f};
    float zAngle_ = 0.0f;
    bool poseTaken_ = false;
};

}  // namespace rv

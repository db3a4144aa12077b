/*
 * Turns a sword in quarter steps and has the bookcase check the set after each one. zAngle_ is the
 * angle that counts: Turn and SetState change it, Pose writes it to the object over the mounted x
 * and y, and the transform is never read back for it. TakeMountedPose has to run before the first
 * Pose.
 */
#include "world/InteractiveQuestTurnSword.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "world/QuestSwordBookcase.h"

namespace rv {

namespace {
// A whole angle in 0..359.
int WholeAngle(float degrees) {
    const int whole = pf::Mathf::RoundToInt(degrees);
    // The remainder of a negative number is negative in C++, hence the added 360: -90 gives 270,
    // while 360 gives 0.
    return ((whole % 360) + 360) % 360;
}
}  // namespace

void InteractiveQuestTurnSword::Interact() {
    Interactive::Interact();
    StartSequence(Turn());
}

float InteractiveQuestTurnSword::GetAngle() const { return turnObject ? turnObject->transform().eulerAngles().y : 0.0f; }

void InteractiveQuestTurnSword::AskBookcase() {
    if (mainBookcase) mainBookcase->CheckSequence();
}

void InteractiveQuestTurnSword::TakeMountedPose() {
    // Taken once only; a later reading would pick up angles that Pose has already changed.
    if (poseTaken_ || !turnObject) return;
    poseTaken_ = true;
    mountedPose_ = turnObject->transform().eulerAngles();
    zAngle_ = mountedPose_.z;
}

void InteractiveQuestTurnSword::Pose(float zAngle) {
    if (turnObject) turnObject->transform().SetEulerAngles(pf::Vec3(mountedPose_.x, mountedPose_.y, zAngle));
}

pf::Sequence InteractiveQuestTurnSword::Turn() {
    TakeMountedPose();
    if (!turnObject) {
        SetInteractiveReady();
        co_return;
    }
    const float start = zAngle_;
    // The target is not wrapped, so a turn from 270 runs forward to 360 and is stored as 0
    // afterwards.
    const float target = start + kTurnDegrees;
    for (float t = 0.0f; t < 1.0f; t += pf::Time::deltaTime() / kTurnSeconds) {
        Pose(start + (target - start) * t);
        co_await pf::NextFrame{};
    }
    zAngle_ = static_cast<float>(WholeAngle(target));
    Pose(zAngle_);
    // The bookcase reads the live transform through GetAngle, so the final pose must be set first.
    AskBookcase();
    UpdateAndSaveState(WholeAngle(zAngle_));
    SetInteractiveReady();
}

void InteractiveQuestTurnSword::SetState(std::int32_t state) {
    TakeMountedPose();
    interactiveState = WholeAngle(static_cast<float>(state));
    zAngle_ = static_cast<float>(interactiveState);
    Pose(zAngle_);
    AskBookcase();
}

void InteractiveQuestTurnSword::DescribeFields(pf::FieldTable<InteractiveQuestTurnSword>& t) {
    t.Inherit<Interactive>();
    t.Field("turnObject", &InteractiveQuestTurnSword::turnObject);
    t.Field("mainBookcase", &InteractiveQuestTurnSword::mainBookcase);
}

}  // namespace rv

/*
 * Adds swinging leaves to the base camera glide. ActivateEffect shuts both leaves, then DoorOpen
 * waits, plays the sound and turns them while the glide runs on. Without `door` the swing and
 * sound never start, even if `doorSecondary` is set.
 */
#include "levels/TransitionDoor.h"

#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace rv {

void TransitionDoor::ActivateEffect() {
    TransitionEffect::ActivateEffect();
    // The set is reused, so leaves left open by the last activation must be shut first.
    const pf::Vec3 closed(0.0f, 0.0f, kClosedAngle);
    if (door) door->transform().SetLocalEulerAngles(closed);
    if (doorSecondary) doorSecondary->transform().SetLocalEulerAngles(closed);
    if (door) StartSequence(DoorOpen());
}

pf::Sequence TransitionDoor::DoorOpen() {
    co_await pf::WaitSeconds{kSwingDelay};
    if (sourceToPlay) sourceToPlay->Play();
    const float startRot = door ? door->transform().localEulerAngles().z : 180.0f;
    for (float t = 0.0f; t < 1.0f; t += pf::Time::deltaTime() / kSwingSeconds) {
        // The blend takes the shorter way round: from -180, the target 90 lies 90 degrees
        // backwards (-270 is the same angle) and -90 lies 90 degrees forwards, so the leaves part.
        if (door) door->transform().SetLocalEulerAngles(pf::Vec3(0.0f, 0.0f, pf::Mathf::LerpAngle(startRot, 90.0f, t)));
        if (doorSecondary)
            doorSecondary->transform().SetLocalEulerAngles(
                pf::Vec3(0.0f, 0.0f, pf::Mathf::LerpAngle(startRot, -90.0f, t)));
        co_await pf::NextFrame{};
    }
}

void TransitionDoor::DescribeFields(pf::FieldTable<TransitionDoor>& t) {
    t.Inherit<TransitionEffect>();
    t.Field("door", &TransitionDoor::door);
    t.Field("doorSecondary", &TransitionDoor::doorSecondary);
    t.Field("sourceToPlay", &TransitionDoor::sourceToPlay);
}

}  // namespace rv

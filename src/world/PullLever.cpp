/*
 * Swings a lever between its closed and open poses and fires an optional trigger at the tap.
 * isOpen picks both the sound and the target pose, and it flips only when the swing has finished.
 */
#include "world/PullLever.h"

#include "platform/time/Time.h"
#include "story/Trigger.h"
#include "world/SwingPose.h"

namespace rv {

// Replaces any closedAmount loaded from the scene with the pose the lever stands in.
void PullLever::OnFirstTick() { closedAmount = transform().localEulerAngles(); }

void PullLever::Interact() {
    Interactive::Interact();
    StartSequence(AnimateDoor());
    // The action runs at the tap, before the lever has moved, without marking the volume used.
    if (activateOnUse) activateOnUse->TriggerActivate();
}

void PullLever::PlayInteractSound() {
    // isOpen still names the pose being left, so an open lever plays the closing sound.
    const auto& clip = isOpen ? closeSound : openSound;
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

pf::Sequence PullLever::AnimateDoor() {
    const pf::Vec3 start = transform().localEulerAngles();
    const pf::Vec3 target = isOpen ? closedAmount : openAmount;
    // At 4 per second t reaches 1 after 0.25 s, about 15 frames at 60 per second.
    for (float t = 0.0f; t < 1.0f; t += kSwingRate * pf::Time::deltaTime()) {
        transform().SetLocalEulerAngles(SwingPose(start, target, t));
        co_await pf::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact target is set here and no error builds up
    // over repeated pulls.
    transform().SetLocalEulerAngles(target);
    isOpen = !isOpen;
    if (!canOnlyBePulledOnce) SetInteractiveReady();
}

void PullLever::DescribeFields(pf::FieldTable<PullLever>& t) {
    t.Inherit<Interactive>();
    t.Field("canOnlyBePulledOnce", &PullLever::canOnlyBePulledOnce);
    t.Field("openSound", &PullLever::openSound);
    t.Field("closeSound", &PullLever::closeSound);
    t.Field("openAmount", &PullLever::openAmount);
    t.Field("closedAmount", &PullLever::closedAmount);
    t.Field("isOpen", &PullLever::isOpen);
    t.Field("activateOnUse", &PullLever::activateOnUse);
}

}  // namespace rv

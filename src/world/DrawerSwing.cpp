/*
 * Turns a lid or cabinet door between two sets of local Euler angles, one toggle per tap. Interact
 * takes the base latch and starts AnimateDoor; the latch holds until the swing has ended, so taps
 * can't start two swings at once. A recorded state goes through SetState instead, which sets the
 * open pose in one step.
 */
#include "world/DrawerSwing.h"

#include "items/Item.h"
#include "platform/time/Time.h"
#include "world/SwingPose.h"

namespace rv {

void DrawerSwing::OnCreate() { closedAmount = transform().localEulerAngles(); }

void DrawerSwing::Interact() {
    Interactive::Interact();
    StartSequence(AnimateDoor());
}

void DrawerSwing::PlayInteractSound() {
    const auto& clip = isOpen ? closeSound : openSound;
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void DrawerSwing::ToggleItems() {
    for (auto& item : toggleItems)
        if (item) item->SetItemActive(isOpen);
}

void DrawerSwing::SetState(std::int32_t state) {
    if (state != 0 && state != 1) return;
    isOpen = state == 1;
    interactiveState = state;
    if (isOpen) transform().SetLocalEulerAngles(openAmount);
    ToggleItems();
}

pf::Sequence DrawerSwing::AnimateDoor() {
    const pf::Vec3 start = transform().localEulerAngles();
    const pf::Vec3 target = isOpen ? closedAmount : openAmount;
    for (float t = 0.0f; t < 1.0f; t += kSwingRate * pf::Time::deltaTime()) {
        // A plain blend from 350 to 10 degrees would pass 180 halfway; the short arc passes 0.
        transform().SetLocalEulerAngles(SwingPose(start, target, t));
        co_await pf::NextFrame{};
    }
    transform().SetLocalEulerAngles(target);
    // Flipped before the calls below, as ToggleItems and the saved code both read the new value.
    isOpen = !isOpen;
    ToggleItems();
    UpdateAndSaveState(isOpen ? 1 : 0);
    SetInteractiveReady();
}

void DrawerSwing::DescribeFields(pf::FieldTable<DrawerSwing>& t) {
    t.Inherit<Interactive>();
    t.Field("toggleItems", &DrawerSwing::toggleItems);
    t.Field("openSound", &DrawerSwing::openSound);
    t.Field("closeSound", &DrawerSwing::closeSound);
    t.Field("openAmount", &DrawerSwing::openAmount);
    t.Field("closedAmount", &DrawerSwing::closedAmount);
    t.Field("isOpen", &DrawerSwing::isOpen);
}

}  // namespace rv

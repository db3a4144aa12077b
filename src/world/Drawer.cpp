/*
 * Slides the drawer between two local positions, one toggle per tap. Interact latches the object
 * through the base, then starts AnimateDoor, which moves the drawer, flips isOpen, updates the
 * items, records the state and only then frees the latch. SetState jumps to the open pose with no
 * slide, sound or new record.
 */
#include "world/Drawer.h"

#include "core/TutorialPrompt.h"
#include "hud/UiController.h"
#include "items/Item.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace rv {

void Drawer::OnCreate() { closedAmount = transform().localPosition(); }

void Drawer::Interact() {
    Interactive::Interact();
    StartSequence(AnimateDoor());
    if (tutorialDisplayPickup) {
        tutorialDisplayPickup = false;
        if (UiController::ui) UiController::ui->DisplayTutorialPrompt(kPickupTutorial, TutorialPrompt::ItemPickup);
    }
}

void Drawer::PlayInteractSound() {
    // isOpen flips only when the slide ends, so here it still holds the old state: a closed drawer
    // plays openSound.
    const auto& clip = isOpen ? closeSound : openSound;
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Drawer::ToggleItems() {
    for (auto& item : toggleItems)
        if (item) item->SetItemActive(isOpen);
}

void Drawer::SetState(std::int32_t state) {
    if (state != 0 && state != 1) return;
    isOpen = state == 1;
    interactiveState = state;
    if (isOpen) transform().SetLocalPosition(openAmount);
    ToggleItems();
}

pf::Sequence Drawer::AnimateDoor() {
    const pf::Vec3 start = transform().localPosition();
    const pf::Vec3 target = isOpen ? closedAmount : openAmount;
    for (float t = 0.0f; t < 1.0f; t += kSlideRate * pf::Time::deltaTime()) {
        transform().SetLocalPosition(start + (target - start) * t);
        co_await pf::NextFrame{};
    }
    // At 1/32 s a frame t grows by 0.125 and the loop last draws 0.875, so the exact end pose is
    // set here.
    transform().SetLocalPosition(target);
    isOpen = !isOpen;
    ToggleItems();
    UpdateAndSaveState(isOpen ? 1 : 0);
    SetInteractiveReady();
}

void Drawer::DescribeFields(pf::FieldTable<Drawer>& t) {
    t.Inherit<Interactive>();
    t.Field("toggleItems", &Drawer::toggleItems);
    t.Field("openSound", &Drawer::openSound);
    t.Field("closeSound", &Drawer::closeSound);
    t.Field("openAmount", &Drawer::openAmount);
    t.Field("closedAmount", &Drawer::closedAmount);
    t.Field("isOpen", &Drawer::isOpen);
    t.Field("tutorialDisplayPickup", &Drawer::tutorialDisplayPickup);
}

}  // namespace rv

/*
 * Hands a tap over to the HUD keypad and keeps a one-way state: once Complete has stored
 * kStateCodeEntered, Interact returns before its sound, and SetState brings back the same end
 * state from a record.
 */
#include "world/DoorCode.h"

#include <vector>

#include "hud/UiController.h"

namespace rv {

void DoorCode::Interact() {
    if (interactiveState == kStateCodeEntered) return;  // done for good, silently
    if (UiController::ui)
        UiController::ui->RequestDoorCode(std::vector<int>(doorCode.begin(), doorCode.end()), pf::Ref<DoorCode>(this));
    Interactive::Interact();
    // No sequence runs here, so the latch is dropped at once and the keypad can be tapped again.
    SetInteractiveReady();
}

void DoorCode::Complete() {
    interactiveState = kStateCodeEntered;
    RecordState();
}

void DoorCode::SetState(std::int32_t state) {
    if (state == kStateCodeEntered) {
        interactiveState = kStateCodeEntered;
        DisableInteractive();
    }
}

void DoorCode::DescribeFields(pf::FieldTable<DoorCode>& t) {
    t.Inherit<Interactive>();
    t.Field("doorCode", &DoorCode::doorCode);
    t.Field("useDoor", &DoorCode::useDoor);
}

}  // namespace rv

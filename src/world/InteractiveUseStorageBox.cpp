/*
 * Hands a tap on the box to the HUD, passing a reference to the box along. With no HUD to take it,
 * the box frees itself at once.
 */
#include "world/InteractiveUseStorageBox.h"

#include "hud/UiController.h"

namespace rv {

pf::Ref<InteractiveUseStorageBox> InteractiveUseStorageBox::main;

void InteractiveUseStorageBox::OnCreate() { main = pf::Ref<InteractiveUseStorageBox>(this); }

void InteractiveUseStorageBox::Interact() {
    Interactive::Interact();
    if (UiController::ui)
        UiController::ui->StorageBoxUsed(pf::Ref<Interactive>(this));
    else
        SetInteractiveReady();
}

void InteractiveUseStorageBox::StartDelayUse() { StartSequence(DelayUse()); }

pf::Sequence InteractiveUseStorageBox::DelayUse() {
    // StartDelayUse can be called without a tap, so the latch is set here before the wait.
    interactiveInUse = true;
    co_await pf::WaitSeconds{kDelayUseSeconds};
    SetInteractiveReady();
}

}  // namespace rv

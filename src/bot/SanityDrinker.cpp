/*
 * Drinks a bottle through the inventory screen, one click per step, spread over many frames. Frame
 * starts from idle when sanity is low, then moves on as each click finds its target. Success is
 * judged by the bottle count falling below the count taken at the start, not by the clicks. The
 * shared timer restarts with each step, so it serves as both the pause between clicks and the
 * step's time limit.
 */
#include "bot/SanityDrinker.h"

#include "bot/BotHands.h"
#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/Item.h"

namespace rv {

namespace {

int Bottles() {
    int count = 0;
    if (Inventory::main)
        for (const auto& item : Inventory::main->items)
            if (item && item->itemName == SanityDrinker::kBottle) ++count;
    return count;
}

bool InventoryUp() { return UiController::ui && UiController::ui->inventoryUp; }

}  // namespace

void SanityDrinker::Next(Step step) {
    step_ = step;
    timer_ = 0.0f;
}

// False when the element is null or has no point on screen; the step then stays put and tries
// again next frame.
bool SanityDrinker::Click(BotFrame& f, const pf::SceneObject* element) {
    const auto point = element ? f.eyes.ScreenCentre(*element) : std::nullopt;
    if (!point) return false;
    f.hands.ClickHud(*point, f.eyes.cursorLocked());
    return true;
}

bool SanityDrinker::Frame(BotFrame& f, bool calm) {
    timer_ += f.dt;
    if (step_ == Step::Idle) {
        // The rest runs down only while idle, and calm matters only here: a drink once begun is
        // carried through.
        if ((rest_ -= f.dt) > 0.0f || !calm || f.eyes.sanity() >= tuning_.below || InventoryUp()) return false;
        bottles_ = Bottles();
        if (bottles_ == 0) return false;
        f.hands.ReleaseAll();
        if (!Click(f, f.eyes.FindObject("Inventory Button"))) return false;
        f.log.Note("sanity low: drinking a bottle of Sany-T");
        Next(Step::Opening);
        return true;
    }
    if (f.hands.busy() || timer_ < tuning_.stepPause) return true;
    if (Bottles() < bottles_) {
        // Drunk: the screen closes on its own with the use; any left open is closed.
        if (InventoryUp()) {
            if (auto close = f.eyes.FindButton("X")) f.hands.ClickHud(*close, f.eyes.cursorLocked());
            // Spaces out repeated closing clicks and keeps the time limit below from being
            // reached.
            timer_ = 0.0f;
            return true;
        }
        f.log.Milestone("drank a bottle of Sany-T");
        Next(Step::Idle);
        return false;
    }
    if (timer_ > tuning_.giveUpAfter) {
        // The screen did not answer: closed again, and another try later.
        if (InventoryUp())
            if (auto close = f.eyes.FindButton("X")) f.hands.ClickHud(*close, f.eyes.cursorLocked());
        rest_ = tuning_.restAfter;
        Next(Step::Idle);
        return false;
    }
    switch (step_) {
        case Step::Opening:
            if (InventoryUp()) Next(Step::Choosing);
            break;
        case Step::Choosing: {
            const int slot = Inventory::main ? Inventory::main->TryFindItemIndex(kBottle) : -1;
            // Indices count from 0 but slot names from 1: index 0 is "Slot 1".
            if (slot >= 0 && Click(f, f.eyes.FindObject("Slot " + std::to_string(slot + 1)))) Next(Step::Using);
            break;
        }
        case Step::Using:
            if (auto use = f.eyes.FindButton("USE")) {
                f.hands.ClickHud(*use, f.eyes.cursorLocked());
                Next(Step::Closing);
            }
            break;
        // Closing clicks nothing: it waits for the count to drop or the time to run out.
        default:
            break;
    }
    return true;
}

}  // namespace rv

/*
 * Carries a picked consumable from the bag to its effect as a state machine stepped once a frame.
 * While idle, the game is read into a Situation and ConsumableChoice names an item, or the bot
 * first turns towards the Ruveva and asks again. Then come the clicks on the bag button, the slot
 * and USE, and a drop in the number carried proves the use. Step changes go through Next, whose
 * fresh timer paces the clicks and bounds each wait.
 */
#include "bot/ConsumableUser.h"

#include <cmath>

#include "bot/BotHands.h"
#include "bot/BotWalker.h"
#include "hud/UiController.h"
#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/Powerup.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/object/World.h"
#include "player/PlayerController.h"

namespace rv {

namespace {

constexpr const char* kBottle = "Bottle of Sany-T";
constexpr float kSteadyMargin = 2.0f;  // degrees past the flick's inset that still hold it in view

// Null entries are skipped, and without an inventory the count is 0, which makes Open refuse the
// use.
int Carried(const std::string& name) {
    int count = 0;
    if (Inventory::main)
        for (const auto& item : Inventory::main->items)
            if (item && item->itemName == name) ++count;
    return count;
}

// The name of the first carried item of a kind.
std::string ItemOfKind(UseItemType kind) {
    if (Inventory::main)
        for (const auto& item : Inventory::main->items)
            if (item && item->useType == kind) return item->itemName;
    return {};
}

bool InventoryUp() { return UiController::ui && UiController::ui->inventoryUp; }

bool HandsBusy() {
    const PlayerController* player = PlayerController::main.get();
    const HudWeaponController* hands = player ? player->hudWeaponController.get() : nullptr;
    return hands && hands->IsUsingItem();
}

}  // namespace

ConsumableChoice::Situation ConsumableUser::Read(BotFrame& f, const BotEyes::Pose& pose,
                                                 const RuvevaWatch::View* ruveva, const Heading& heading) {
    ConsumableChoice::Situation s;
    s.sanity = f.eyes.sanity();
    // Masking with 7 keeps the index inside the arrays of eight; kind 0 marks entry 0, which the
    // choice never accepts.
    if (Inventory::main)
        for (const auto& item : Inventory::main->items)
            if (item) s.carries[static_cast<int>(item->useType) & 7] = true;
    if (const PlayerController* player = PlayerController::main.get()) {
        s.protectedNow = player->powerupProtectedBySanityProtect;
        s.hurry = player->isEndgame;
        for (const Powerup* p : BotEyes::RunningPowerups()) s.running[static_cast<int>(p->type) & 7] = true;
    }
    const Ruveva* r = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    // A Ruveva that is absent, inactive, already grabbing or still waiting for a first sight
    // leaves the defaults standing: ruveva is false and, as the heading is skipped too, wayOn is
    // 0.
    if (!r || !r->object().activeInHierarchy() || r->isGrabbingPlayer || (r->startFrozen && !r->canSeePlayer))
        return s;
    const pf::Vec3 at = r->transform().position();
    s.ruveva = true;
    s.held = r->frozenByEffigy;
    s.distance = BotEyes::FlatDistance(at, pose.feet);
    s.inSight = r->canSeePlayer;
    // Held by an effigy it has lost nothing of its interest: it comes on once free.
    s.hunting = r->canSeePlayer || r->interestInPlayer > Ruveva::kHuntingInterest;
    if (ruveva) {
        s.reach = ruveva->reach;
        s.watched = ruveva->hold;
        const float off = std::fabs(BotEyes::TurnBetween(pose.yaw, BotEyes::YawTowards(pose.eye, ruveva->eyes)));
        // A flick brings it just inside the view's edge: while the view stays there, so does it.
        s.steady = ruveva->frozen && off < ruveva->keepWithin + kSteadyMargin;
    }
    const std::optional<pf::Vec3>& goal = heading.goal;
    // A goal within half a metre counts as reached, so wayOn stays 0.
    if (goal && BotEyes::FlatDistance(*goal, pose.feet) > 0.5f) {
        s.wayOn = BotEyes::FlatDistance(*goal, pose.feet);
        s.wayOut = heading.leaves;
        // Measured from the bot's feet whatever way it looks: a Ruveva at yaw 10 and a goal at yaw
        // 150 give 140, past the default 100 that puts the way behind.
        s.wayOnTurn = std::fabs(
            BotEyes::TurnBetween(BotEyes::YawTowards(pose.feet, at), BotEyes::YawTowards(pose.feet, *goal)));
    }
    return s;
}

void ConsumableUser::Next(Step step) {
    step_ = step;
    timer_ = 0.0f;
}

// False means nothing was clicked, for want of the element or its place on the screen; the step
// then stays as it was.
bool ConsumableUser::Click(BotFrame& f, const pf::SceneObject* element) {
    const auto point = element ? f.eyes.ScreenCentre(*element) : std::nullopt;
    if (!point) return false;
    f.hands.ClickHud(*point, f.eyes.cursorLocked());
    return true;
}

void ConsumableUser::CloseScreen(BotFrame& f) {
    if (InventoryUp())
        if (auto close = f.eyes.FindButton("X")) f.hands.ClickHud(*close, f.eyes.cursorLocked());
}

bool ConsumableUser::Begin(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva,
                           const Heading& heading) {
    // The rest runs down only here, so only while idle and enabled. It comes first in the test so
    // that an open bag or busy hands do not hold up the countdown.
    if ((rest_ -= f.dt) > 0.0f || InventoryUp() || HandsBusy()) return false;
    const ConsumableChoice::Situation now = Read(f, pose, ruveva, heading);
    auto pick = choice_.Choose(now);
    if (!pick && ruveva && !now.steady) {
        // What it would take out with the Ruveva frozen in view: it is looked at first.
        ConsumableChoice::Situation looked = now;
        // Steady passes the choice's time test by itself. With the Ruveva 5 m off, 3 s away and
        // the way on behind, 3 s is under the 4 s needed and nothing is picked; with steady set, a
        // carried effigy is.
        looked.steady = true;
        if (choice_.Choose(looked)) {
            f.log.Note("turning to hold the Ruveva in view for the bag");
            Next(Step::Facing);
            return true;
        }
    }
    if (!pick) return false;
    return Open(f, *pick);
}

bool ConsumableUser::Open(BotFrame& f, const ConsumableChoice::Pick& pick) {
    item_ = ItemOfKind(pick.kind);
    count_ = Carried(item_);
    if (count_ == 0) return false;
    f.hands.ReleaseAll();
    if (!Click(f, f.eyes.FindObject("Inventory Button"))) return false;
    f.log.Note(pick.why + ": using " + item_);
    Next(Step::Opening);
    return true;
}

bool ConsumableUser::Face(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva,
                          const Heading& heading) {
    const ConsumableChoice::Situation now = Read(f, pose, ruveva, heading);
    // Chosen afresh from this frame, so the item may differ from the one that prompted the turn.
    if (const auto pick = now.steady ? choice_.Choose(now) : std::nullopt) return Open(f, *pick);
    if (!ruveva || timer_ > tuning_.faceFor) {
        // It never stood frozen in view: the walk goes on, and another look later.
        rest_ = tuning_.restAfterFacing;
        Next(Step::Idle);
        return false;
    }
    BotWalker::Face(pose, ruveva->seeAt, f.hands);
    return true;
}

bool ConsumableUser::Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva,
                           const Heading& heading) {
    timer_ += f.dt;
    if (step_ == Step::Idle) return enabled_ && Begin(f, pose, ruveva, heading);
    if (step_ == Step::Facing) return Face(f, pose, ruveva, heading);
    if (f.hands.busy() || timer_ < tuning_.stepPause) return true;
    // Must come before the count test: that stays true after a use and would restart this step's
    // timer over and over.
    if (step_ == Step::Hands) {
        // The hands play the use out; the player is free again when they put the item away.
        if (HandsBusy() && timer_ < tuning_.handsAfter) return true;
        f.log.Milestone(item_ == kBottle ? "drank a bottle of Sany-T" : "used " + item_);
        Next(Step::Idle);
        return false;
    }
    // Tested ahead of the time limit and the clicks, so a use counts in whatever step it shows:
    // two carried at the start and one now is enough.
    if (Carried(item_) < count_) {
        // Used: the screen closes on its own with the use; any left open is closed.
        if (InventoryUp()) {
            CloseScreen(f);
            timer_ = 0.0f;
            return true;
        }
        Next(Step::Hands);
        return true;
    }
    // The limit holds for each step, not the whole use, as Next restarts the timer.
    if (timer_ > tuning_.giveUpAfter) {
        // The screen did not answer: closed again, and another try later.
        CloseScreen(f);
        rest_ = tuning_.restAfter;
        Next(Step::Idle);
        return false;
    }
    switch (step_) {
        case Step::Opening:
            if (InventoryUp()) Next(Step::Choosing);
            break;
        case Step::Choosing: {
            // Indices start at 0 and slot names at 1, so index 2 is "Slot 3". With no index or no
            // click, the step tries again next frame.
            const int slot = Inventory::main ? Inventory::main->TryFindItemIndex(item_) : -1;
            if (slot >= 0 && Click(f, f.eyes.FindObject("Slot " + std::to_string(slot + 1)))) Next(Step::Using);
            break;
        }
        case Step::Using:
            if (auto use = f.eyes.FindButton("USE")) {
                f.hands.ClickHud(*use, f.eyes.cursorLocked());
                Next(Step::Used);
            }
            break;
        // Used has no click of its own: it waits for the count to fall or the time to run out.
        default:
            break;
    }
    return true;
}

}  // namespace rv

#include "bot/TargetPlayer.h"

#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "platform/ui/Text.h"
#include "journal/UiScrapbook.h"
#include "player/PlayerController.h"
#include "story/UiRadio.h"
#include "world/Door.h"

namespace rv {

namespace {
using Action = Walkthrough::Action;
constexpr float kReadSeconds = 1.5f;     // a letter stays up this long before it is closed
constexpr float kScreenTimeout = 10.0f;  // s for a keypad or letter screen to answer
constexpr float kDigitPause = 0.3f;
constexpr int kMostRefinds = 3;
constexpr int kMostRetries = 2;
constexpr float kOutcomeSeconds = 2.5f;     // a key's unlock and a swing, a drawer's slide
constexpr float kLevelChangeSeconds = 8.0f;  // a level exit's fade and load
constexpr float kPlaceReached = 0.5f;        // m from a place walked into
constexpr float kWalkSeconds = 120.0f;

ReachAndTap::Tuning PickupReach() {
    ReachAndTap::Tuning tuning;
    tuning.reach = 0.9f;
    tuning.eyeReach = 1.5f;
    return tuning;
}
const ReachAndTap::Tuning kPickupReach = PickupReach();

bool BagFull() {
    if (!Inventory::main) return false;
    for (const auto& item : Inventory::main->items)
        if (!item) return false;
    return true;
}

bool IsConsumable(const pf::SceneObject& o) {
    const Item* item = o.GetComponent<Item>();
    return item && item->useType != UseItemType::Undefined;
}

const Interactive* InteractiveOf(const pf::SceneObject* o) {
    if (!o) return nullptr;
    if (const Interactive* i = o->GetComponent<Interactive>()) return i;
    return o->GetComponentInChildren<Interactive>();
}
}  // namespace

std::string TargetPlayer::describe() const {
    std::string d = std::string(Walkthrough::ActionName(target_.action));
    if (!target_.object.empty()) d += " " + target_.object;
    if (!target_.item.empty()) d += " (" + target_.item + ")";
    return d;
}

void TargetPlayer::Start(const Walkthrough::Target& target) {
    target_ = target;
    phase_ = Phase::Find;
    timer_ = 0.0f;
    typed_ = 0;
    refinds_ = 0;
    retries_ = 0;
    failure_.clear();
}

bool TargetPlayer::interruptible() const {
    if (phase_ == Phase::Find || phase_ == Phase::Walk) return true;
    if (phase_ == Phase::Reach) return tap_.state() == ReachAndTap::State::Walking;
    return phase_ == Phase::Linger && target_.action == Action::Wait;
}

TargetPlayer::Result TargetPlayer::Fail(const std::string& why) {
    failure_ = describe() + ": " + why;
    return Result::Failed;
}

bool TargetPlayer::HasItem(const std::string& item) const {
    return Inventory::main && Inventory::main->TryFindItem(item) != nullptr;
}

TargetPlayer::Result TargetPlayer::Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva) {
    timer_ += f.dt;
    switch (phase_) {
        case Phase::Find: {
            if (target_.action == Action::Wait || target_.action == Action::Talk) {
                phase_ = Phase::Linger;
                timer_ = 0.0f;
                return Result::Working;
            }
            if (target_.action == Action::Store && !HasItem(target_.item)) {
                f.log.Note(target_.item + " is not in the inventory: nothing to put away");
                return Result::Done;  // put away before a death's continue, or never carried
            }
            pf::SceneObject* object =
                f.eyes.FindObject(target_.objectName, target_.placed ? &target_.position : nullptr);
            if (!object) return Fail("the level has no active object named '" + target_.objectName + "'");
            if (target_.action == Action::Pickup && BagFull() && IsConsumable(*object)) {
                // A consumable is a find, not a step of the story: with no room it stays where it lies.
                f.log.Note("the bag is full: " + object->name() + " is left where it lies");
                return Result::Done;
            }
            if (target_.action == Action::Go) {
                place_ = object->transform().position();
                walker_.SetGoal(place_, kPlaceReached);
                phase_ = Phase::Walk;
                timer_ = 0.0f;
                return Result::Working;
            }
            if (const Interactive* busy = InteractiveOf(object);
                target_.action == Action::Store && busy && busy->interactiveInUse && timer_ < kScreenTimeout)
                return Result::Working;  // the chest takes a moment after it closed before it opens again
            if (target_.action == Action::Door) {
                const Door* door = object->GetComponentInChildren<Door>();
                if (door && door->isOpen && door->loadLevelOnUse == -1) {
                    f.log.Note(object->name() + " stands open already");
                    return Result::Done;
                }
            }
            // Checked after the door: an open door is passed without the key that opened it.
            if (!target_.item.empty() && target_.action != Action::Pickup && !HasItem(target_.item))
                return Fail("the inventory has no " + target_.item);
            // An item is taken from close by, looking down into the drawer or box it lies in.
            tap_ = target_.action == Action::Pickup ? ReachAndTap(kPickupReach) : ReachAndTap();
            tap_.Start(*object);
            before_ = LookAtTarget();
            {
                const pf::Vec3 p = object->transform().position();
                f.log.Note("going to " + object->name() + " at " + std::to_string(p.x) + "," + std::to_string(p.y) +
                           "," + std::to_string(p.z));
            }
            phase_ = Phase::Reach;
            return Result::Working;
        }
        case Phase::Reach:
            return Reached(f, tap_.Frame(f, pose, ruveva));
        case Phase::Walk:
            return WalkFrame(f, pose, ruveva);
        case Phase::Outcome:
            MindRuveva(f, pose, ruveva);
            return OutcomeFrame(f);
        case Phase::Screen:
            return ScreenFrame(f);
        case Phase::Linger:
            // Waiting on a prop or a talk, the Ruveva is still kept at the edge of the view and
            // flicked frozen: a stare while standing about drains sanity for nothing.
            if (target_.action != Action::Hide) {
                if (ruveva)
                    MindRuveva(f, pose, ruveva);
                else
                    f.hands.ReleaseAll();
            }
            return LingerFrame(f);
    }
    return Result::Working;
}

TargetPlayer::Result TargetPlayer::Reached(BotFrame& f, ReachAndTap::State state) {
    if (state == ReachAndTap::State::GaveUp) {
        // The Ruveva in the way, a door swung across the path: the whole approach once more.
        if (++retries_ > kMostRetries) return Fail("could not reach and use it");
        f.log.Note("could not reach and use " + target_.object + ": from the start again");
        phase_ = Phase::Find;
        return Result::Working;
    }
    const bool gone = state == ReachAndTap::State::Gone;
    if (!gone && state != ReachAndTap::State::Clicked) return Result::Working;
    switch (target_.action) {
        case Action::Pickup:
            // An item with a name counts once it is in the inventory; gone without it, the bot
            // looks for the item again (a restored level may have put it back elsewhere).
            if (target_.item.empty() ? gone : HasItem(target_.item)) {
                f.log.Milestone("item taken: " + (target_.item.empty() ? target_.objectName : target_.item));
                return Result::Done;
            }
            if (gone) {
                if (++refinds_ > kMostRefinds)
                    return Fail("it went away, and " + target_.item + " is not in the inventory");
                phase_ = Phase::Find;
                return Result::Working;
            }
            tap_.Retry();
            return Result::Working;
        case Action::Code:
        case Action::Read:
        case Action::Store:
            phase_ = Phase::Screen;
            timer_ = 0.0f;
            return Result::Working;
        case Action::Hide:
            phase_ = Phase::Linger;
            timer_ = 0.0f;
            return Result::Working;
        case Action::Door:
        case Action::Use:
        case Action::Lever:
        case Action::Tap:
            if (gone) return Result::Done;  // a door broken, a prop that went away with its use
            phase_ = Phase::Outcome;
            timer_ = 0.0f;
            changed_ = false;
            return Result::Working;
        default:
            return Result::Done;  // a door, a lever, a prop: the level shows the outcome
    }
}

void TargetPlayer::MindRuveva(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva) {
    // Waiting for a prop to answer, the bot still keeps the Ruveva frozen or steps off its way.
    if (!ruveva) return;
    if (ruveva->retreatTo)
        BotWalker::StepTowards(pose, *ruveva->retreatTo, ruveva->lookAt, f.hands);
    else
        BotWalker::Face(pose, ruveva->hold ? ruveva->seeAt : ruveva->lookAt, f.hands);
}

std::optional<pf::Vec3> TargetPlayer::goal() const {
    if (phase_ == Phase::Walk) return place_;
    const pf::SceneObject* o = tap_.target();
    if (phase_ == Phase::Find || phase_ == Phase::Linger || !o) return std::nullopt;
    return o->transform().position();
}

TargetPlayer::Look TargetPlayer::LookAtTarget() const {
    Look look;
    const pf::SceneObject* o = tap_.target();
    look.active = o && o->activeInHierarchy();
    if (const Interactive* i = InteractiveOf(o)) look.state = i->interactiveState, look.inUse = i->interactiveInUse;
    if (const Door* door = o ? o->GetComponentInChildren<Door>() : nullptr) look.open = door->isOpen || door->isSwinging();
    look.hasItem = !target_.item.empty() && HasItem(target_.item);
    return look;
}

TargetPlayer::Result TargetPlayer::OutcomeFrame(BotFrame& f) {
    // A level exit is done when the level changes (the story run sees that); anything else once
    // the object shows that it was used.
    const Look now = LookAtTarget();
    changed_ = changed_ || now.inUse || now.state != before_.state || now.open != before_.open ||
               now.active != before_.active || now.hasItem != before_.hasItem;
    const pf::SceneObject* o = tap_.target();
    const Door* door = o ? o->GetComponentInChildren<Door>() : nullptr;
    const bool exit = target_.toScene >= 0 || (door && door->loadLevelOnUse != -1);
    if (exit) {
        if (timer_ < (changed_ ? kLevelChangeSeconds : kOutcomeSeconds)) return Result::Working;
    } else {
        // Some props keep their latch for good once used (a dug grave).
        if (changed_ && (!now.inUse || timer_ >= kOutcomeSeconds)) return Result::Done;
        if (timer_ < kOutcomeSeconds) return Result::Working;
    }
    f.log.Note("nothing came of the tap on " + target_.object + ": again");
    tap_.Retry();
    before_ = LookAtTarget();
    phase_ = Phase::Reach;
    return Result::Working;
}

TargetPlayer::Result TargetPlayer::ScreenFrame(BotFrame& f) {
    if (f.hands.busy()) return Result::Working;
    if (timer_ > kScreenTimeout) return Fail("its screen never answered");
    if (target_.action == Action::Read) return ReadFrame(f);
    if (target_.action == Action::Store) return StoreFrame(f);
    if (timer_ < kDigitPause) return Result::Working;
    if (typed_ >= target_.code.size()) {
        f.log.Milestone("code typed on " + target_.object);
        return Result::Done;
    }
    auto digit = f.eyes.FindButton(std::string(1, target_.code[typed_]));
    if (!digit) return Result::Working;  // the keypad screen is still coming up
    f.hands.ClickHud(*digit, f.eyes.cursorLocked());
    ++typed_;
    timer_ = 0.0f;
    return Result::Working;
}

TargetPlayer::Result TargetPlayer::ReadFrame(BotFrame& f) {
    // The letter is read, then closed by its EXIT button; a journal page opens the journal
    // after it, which its own EXIT closes. Done once the player is free again.
    const UiScrapbook* book = UiController::ui ? UiController::ui->uiScrapbook.get() : nullptr;
    const PlayerController* hub = PlayerController::main.get();
    const bool open = (book && book->readingLetter) || (hub && hub->IsBusy());
    if (!open) {
        if (!typed_) return Result::Working;  // the letter has not come up yet
        f.log.Milestone("read " + target_.object);
        return Result::Done;
    }
    if (timer_ < kReadSeconds) return Result::Working;
    if (auto exit = f.eyes.FindButton("EXIT")) {
        f.hands.ClickHud(*exit, f.eyes.cursorLocked());
        typed_ = 1;
        timer_ = kReadSeconds - kDigitPause * 2.0f;
    }
    return Result::Working;
}

TargetPlayer::Result TargetPlayer::WalkFrame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* ruveva) {
    // Into the place, then (for a place that leads to another level) on until the level changes.
    if (timer_ > kWalkSeconds) return Fail("did not get there");
    const pf::Vec3* lookAt = ruveva ? &ruveva->lookAt : nullptr;
    walker_.SetDanger(ruveva ? std::optional<pf::Vec3>(ruveva->ruveva) : std::nullopt, ruveva ? ruveva->keepOut : 0.0f);
    if (!walker_.Step(pose, f.dt, f.hands, lookAt)) return Result::Working;
    if (target_.toScene < 0) return Result::Done;
    walker_.SetGoal(place_ + (place_ - pose.feet), 0.1f);  // on through it
    return Result::Working;
}

TargetPlayer::Result TargetPlayer::StoreFrame(BotFrame& f) {
    // The chest opens the inventory beside its own slots: a click on the item's slot moves it
    // into the chest, the X closes both.
    const UiController* ui = UiController::ui.get();
    const bool open = ui && ui->isUsingStorageBox && ui->inventoryUp;
    if (timer_ < kDigitPause) return Result::Working;
    if (!HasItem(target_.item)) {
        if (!open) {
            f.log.Milestone("put away: " + target_.item);
            return Result::Done;
        }
        if (auto close = f.eyes.FindButton("X")) f.hands.ClickHud(*close, f.eyes.cursorLocked());
        timer_ = 0.0f;
        return Result::Working;
    }
    if (!open) return Result::Working;  // the chest's screen is still coming up
    const int slot = Inventory::main ? Inventory::main->TryFindItemIndex(target_.item) : -1;
    const pf::SceneObject* button = slot >= 0 ? f.eyes.FindObject("Slot " + std::to_string(slot + 1)) : nullptr;
    if (auto point = button ? f.eyes.ScreenCentre(*button) : std::nullopt) f.hands.ClickHud(*point, f.eyes.cursorLocked());
    timer_ = 0.0f;
    return Result::Working;
}

TargetPlayer::Result TargetPlayer::LingerFrame(BotFrame& f) {
    if (target_.action == Action::Talk) {
        // The radio talks for as long as its subtitle shows, at most the target's time.
        const UiRadio* radio = UiController::ui ? UiController::ui->uiRadio.get() : nullptr;
        const pf::Text* subtitle = radio ? radio->textDialogueDisplay.get() : nullptr;
        const bool talking =
            subtitle && subtitle->object().activeInHierarchy() && !subtitle->text().empty() && timer_ < target_.seconds;
        return talking ? Result::Working : Result::Done;
    }
    if (target_.action == Action::Hide) {
        // Out again once the Ruveva has gone (or the time is up), by the closet's leave button.
        const auto ruveva = f.eyes.ruveva();
        const auto pose = f.eyes.pose();
        const bool near = ruveva && pose && BotEyes::FlatDistance(*ruveva, pose->feet) < 8.0f;
        if ((near && timer_ < target_.seconds * 5.0f) || timer_ < target_.seconds) return Result::Working;
        if (f.hands.busy()) return Result::Working;
        const pf::SceneObject* leave = UiController::ui ? UiController::ui->uiClosetLeaveButton.get() : nullptr;
        if (auto point = leave ? f.eyes.ScreenCentre(*leave) : std::nullopt) {
            f.hands.ClickHud(*point, f.eyes.cursorLocked());
            f.log.Milestone("left the closet " + target_.object);
            return Result::Done;
        }
        return timer_ > target_.seconds + kScreenTimeout ? Fail("the closet shows no leave button") : Result::Working;
    }
    return timer_ >= target_.seconds ? Result::Done : Result::Working;
}

}  // namespace rv

/*
 * Hides the bot in a closet when the Ruveva hunts it or blocks its way, and brings it out once the
 * way is clear. Frame drives a small state machine: Idle looks for a reason and a closet, Going
 * walks there and taps it, Inside waits, and Leaving clicks the exit button and waits to be out.
 * The choice rests on one figure, the seconds to spare before the Ruveva could reach the closet,
 * which is worked out again on every frame of the walk. The steps share the chosen closet, its
 * name for the log, and a timer that restarts at each change of step.
 */
#include "bot/ClosetHider.h"

#include <algorithm>
#include <cstdio>

#include "bot/BotWalker.h"
#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/object/World.h"
#include "player/PlayerController.h"
#include "world/InteractiveCloset.h"

namespace rv {

namespace {

constexpr const char* kLeaveLabel = "EXIT";  // the leave button's English label
constexpr float kButtonPatience = 5.0f;      // s beyond the closet's own delay for its leave button

// An inactive Ruveva counts as none, so callers need only one null test.
const Ruveva* TheRuveva() {
    const Ruveva* r = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    return r && r->object().activeInHierarchy() ? r : nullptr;
}

bool TrackingForced() { return AiController::ai && AiController::ai->forceToTrackPlayer; }

// The closet the player is in now, or null. The steps below compare it with the chosen closet to
// learn whether a tap or a click took effect.
const InteractiveCloset* ClosetIn() {
    return PlayerController::main ? PlayerController::main->currentCloset.get() : nullptr;
}

// Spare and Choose dereference playerPosExit without a test of their own, so a closet must pass
// here first.
bool Usable(const InteractiveCloset& c) {
    return c.isActiveAndEnabled() && !c.breakOpen && !c.isInUse && !c.interactiveInUse && c.playerPosExit &&
           c.ruvevaPos;
}

std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(s));
    return text;
}

}  // namespace

// Interest above the shield level is counted as seconds, one for each point. With a grab of 2 m
// and a shield of 5, a gap of 12 m at 4 m/s gives 2.5 s of reach; interest 6 and 1.5 bot seconds
// leave 1 s to spare, while interest 9 needs 4 s and gives -1.5.
float ClosetHider::SpareSeconds(const Threat& threat, float gap, float botSeconds) const {
    // The floor of 0.01 keeps a standing Ruveva from causing a division by zero; its reach just
    // becomes very long.
    const float reach = std::max(gap - tuning_.grab, 0.0f) / std::max(threat.speed, 0.01f);
    // Until the bot is inside, and then until its interest has fallen, it must not be on it.
    const float harmlessIn = std::max(threat.interest - tuning_.shield, 0.0f);
    return reach - std::max(harmlessIn, botSeconds);
}

std::optional<ClosetHider::Threat> ClosetHider::Look() const {
    const Ruveva* r = TheRuveva();
    // Held by an effigy, waiting for its first sight, or done: nothing to hide from.
    if (!r || r->isGrabbingPlayer || r->frozenByEffigy || r->startFrozen) return std::nullopt;
    Threat t;
    t.interest = r->interestInPlayer;
    t.inSight = r->canSeePlayer;
    const RuvevaSpeeds& s = r->speeds;
    const float pace = t.inSight ? (r->doDoubleSpeed ? s.seesPlayerDouble : s.seesPlayer)
                                 : (r->doDoubleSpeed ? s.huntingDouble : s.hunting);
    // A nonzero override replaces the pace chosen above, but the multiplier still applies: an
    // override of 3 with a multiplier of 1.5 gives 4.5.
    t.speed = (r->overrideSpeed != 0.0f ? r->overrideSpeed : pace) * r->speedMultiplier;
    return t;
}

std::optional<ClosetHider::Reason> ClosetHider::WhyHide(BotFrame& f, const Threat& threat, bool stalled) const {
    // Once it tracks the player whatever happens, a closet shields nobody.
    if (TrackingForced()) return std::nullopt;
    // A patrolling Ruveva in the way is let pass from a closet; otherwise only a hunt is worth one.
    if (stalled) return Reason::Stalled;
    if (threat.interest <= tuning_.hunting) return std::nullopt;
    // Tested before sight, so low sanity is a reason to hide even while the Ruveva sees the bot.
    if (f.eyes.sanity() < tuning_.lowSanity) return Reason::LowSanity;
    if (!threat.inSight) return Reason::Hunted;
    return std::nullopt;
}

// Both paths end at the closet's exit point, where the bot has to stand. The bot's walking length
// goes out through `way` so that Choose need not search for the same path again.
float ClosetHider::Spare(const InteractiveCloset& closet, const BotEyes::Pose& pose, const pf::Vec3& ruveva,
                         const Threat& threat, float* way) const {
    const pf::Vec3 out = closet.playerPosExit->transform().position();
    const float walk = BotWalker::PathLength(pose.feet, out);
    if (way) *way = walk;
    const float botSeconds = walk / tuning_.botSpeed + tuning_.tapSeconds;
    return SpareSeconds(threat, BotWalker::PathLength(ruveva, out), botSeconds);
}

std::optional<ClosetHider::Choice> ClosetHider::Choose(const BotEyes::Pose& pose, const pf::Vec3& ruveva,
                                                       const Threat& threat, float within) const {
    std::optional<Choice> best;
    for (InteractiveCloset* closet : pf::World::Current().FindComponents<InteractiveCloset>()) {
        if (!Usable(*closet)) continue;
        Choice c{closet};
        c.spare = Spare(*closet, pose, ruveva, threat, &c.way);
        if (c.way > within || c.spare < tuning_.spareSeconds) continue;
        // A way that leads past the Ruveva would show the bot to it.
        const pf::Vec3 out = closet->playerPosExit->transform().position();
        // PathCost adds ten times the depth inside the clearance for each metre walked. Half a
        // metre of way 1 m inside adds 5 and rules the closet out; half a metre only 0.1 m inside
        // adds 0.5 and passes.
        if (BotWalker::PathCost(pose.feet, out, ruveva, tuning_.passClearance) > c.way + 1.0f) continue;
        // The most time to spare wins, not the shortest walk; on a tie the first one found stays.
        if (!best || c.spare > best->spare) best = c;
    }
    return best;
}

// Every change of step goes through here, so the time limits in each step count from its own
// start.
void ClosetHider::Next(Step step) {
    step_ = step;
    timer_ = 0.0f;
}

// Hands are released because the walk may have left keys held, and the rest keeps the bot from
// trying again at once.
void ClosetHider::Stop(BotFrame& f, const std::string& why) {
    f.log.Note("no hide in " + closetName_ + ": " + why);
    f.hands.ReleaseAll();
    rest_ = tuning_.restAfter;
    closet_.reset();
    Next(Step::Idle);
}

bool ClosetHider::TryStart(BotFrame& f, const BotEyes::Pose& pose, bool stalled) {
    // While the rest lasts, the second half is not evaluated, so a full considerEvery still has to
    // pass after it.
    if ((rest_ -= f.dt) > 0.0f || (sinceConsider_ += f.dt) < tuning_.considerEvery) return false;
    sinceConsider_ = 0.0f;
    const auto threat = Look();
    const auto ruveva = f.eyes.ruveva();
    if (!threat || !ruveva || ClosetIn()) return false;
    // Being stalled counts only with the Ruveva close by; otherwise the hunt tests alone decide.
    stalled = stalled && BotEyes::FlatDistance(pose.feet, *ruveva) < tuning_.stallWithin;
    const auto why = WhyHide(f, *threat, stalled);
    if (!why) return false;
    const float within = *why == Reason::Hunted ? tuning_.nearWithin : tuning_.farWithin;
    const auto choice = Choose(pose, *ruveva, *threat, within);
    if (!choice) return false;
    closet_ = pf::Ref<InteractiveCloset>(choice->closet);
    // The name is kept apart from the reference so that the log can still name a closet that has
    // gone.
    closetName_ = choice->closet->object().name();
    // Indexed by the value of Reason, so the texts must stay in the order of that enum.
    static const char* reasons[] = {"the Ruveva hunts out of sight", "held up with the Ruveva in the way",
                                    "sanity too low to keep looking"};
    f.log.Note(std::string(reasons[static_cast<int>(*why)]) + ": hiding in " + closetName_ + " (" +
               Seconds(choice->spare) + " to spare)");
    tap_.Start(choice->closet->object());
    f.hands.ReleaseAll();
    Next(Step::Going);
    return true;
}

bool ClosetHider::GoingFrame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* view) {
    InteractiveCloset* closet = closet_.get();
    // Tested before Usable, which turns down a closet in use and would end a hide that had just
    // succeeded.
    if (closet && ClosetIn() == closet) {
        f.hands.ReleaseAll();
        f.log.Event("hid in " + closetName_);
        Next(Step::Inside);
        return true;
    }
    if (!closet || !Usable(*closet)) {
        Stop(f, "it cannot be used");
        return false;
    }
    if (timer_ > tuning_.giveUpAfter) {
        Stop(f, "did not get in");
        return false;
    }
    // The Ruveva may have seen the bot on the way, or come on faster than it looked.
    const auto threat = Look();
    const auto ruveva = f.eyes.ruveva();
    if (!threat || !ruveva || TrackingForced()) {
        Stop(f, "the Ruveva no longer hunts");
        return false;
    }
    // Starting asks for spareSeconds, but going on only for zero, so small changes in the estimate
    // do not break off a walk already begun.
    if (const float spare = Spare(*closet, pose, *ruveva, *threat); spare < 0.0f) {
        Stop(f, "the Ruveva would be there first (" + Seconds(spare) + ")");
        return false;
    }
    switch (tap_.Frame(f, pose, view)) {
        case ReachAndTap::State::Clicked:
            // The click landed but the bot is not inside, so the tap is tried again until
            // giveUpAfter ends the attempt.
            if (ClosetIn() != closet) tap_.Retry();
            break;
        case ReachAndTap::State::GaveUp:
        case ReachAndTap::State::Gone:
            Stop(f, "could not tap it");
            return false;
        default:
            break;
    }
    return true;
}

float ClosetHider::RuvevaWayOut() const {
    const Ruveva* r = TheRuveva();
    const InteractiveCloset* closet = closet_.get();
    if (!r || !closet || !closet->playerPosExit) return 1e9f;
    return BotWalker::PathLength(r->transform().position(), closet->playerPosExit->transform().position());
}

bool ClosetHider::ClearToLeave(bool longInside) const {
    const Ruveva* r = TheRuveva();
    if (!r) return true;
    // Time inside does not soften this test: while the hunt or forced tracking lasts, the bot
    // stays in. Only the distance below is halved after a long hide, for example from 8 m to 4 m.
    if (r->interestInPlayer > tuning_.hunting || TrackingForced()) return false;
    // Long inside with it patrolling near by, the bot goes once it is not right at the closet.
    return RuvevaWayOut() > (longInside ? 0.5f : 1.0f) * tuning_.leaveClear;
}

bool ClosetHider::InsideFrame(BotFrame& f) {
    InteractiveCloset* closet = closet_.get();
    if (f.eyes.grabbed() || !closet || ClosetIn() != closet) {
        // Seized (the run sees to it), or out some other way.
        closet_.reset();
        Next(Step::Idle);
        return false;
    }
    const UiController* ui = UiController::ui.get();
    const bool button = ui && ui->uiClosetLeaveButton && ui->uiClosetLeaveButton->activeInHierarchy();
    // Returning true keeps the hide going while the bot waits for the button, its hands or a clear
    // way.
    if (!button || f.hands.busy() || !ClearToLeave(timer_ > tuning_.longestHide)) return true;
    if (auto leave = f.eyes.FindButton(kLeaveLabel)) {
        f.hands.ClickHud(*leave, f.eyes.cursorLocked());
        Next(Step::Leaving);
    }
    return true;
}

bool ClosetHider::LeavingFrame(BotFrame& f) {
    InteractiveCloset* closet = closet_.get();
    if (f.eyes.grabbed() || !closet) {
        closet_.reset();
        Next(Step::Idle);
        return false;
    }
    if (f.hands.busy()) return true;
    if (ClosetIn() == closet) {
        // The click missed the button: another once the hands are free.
        if (timer_ > 1.0f) Next(Step::Inside);
        return true;
    }
    // Out of the closet but with it still in use, the bot waits for it to be freed, though not
    // without limit: with leaveSeconds at 2, the wait ends after 7 s.
    if (closet->isInUse && timer_ < tuning_.leaveSeconds + kButtonPatience) return true;
    f.log.Event("left " + closetName_);
    closet_.reset();
    rest_ = tuning_.restAfter;
    Next(Step::Idle);
    return false;
}

// `mayStart` and the enabled flag matter only when idle; a hide under way is carried through to
// its end. The result is true while a hide is going on, and false hands the frame back.
bool ClosetHider::Frame(BotFrame& f, const BotEyes::Pose& pose, const RuvevaWatch::View* view, bool mayStart,
                        bool stalled) {
    timer_ += f.dt;
    switch (step_) {
        case Step::Idle:
            return enabled_ && mayStart && TryStart(f, pose, stalled);
        case Step::Going:
            return GoingFrame(f, pose, view);
        case Step::Inside:
            return InsideFrame(f);
        case Step::Leaving:
            return LeavingFrame(f);
    }
    return false;
}

}  // namespace rv

/*
 * Plays a run as a state machine keyed on the scene number. Frame calls OnScene when the number
 * changes, which sets the menu labels or resets the counts of a life, then hands the frame to the
 * menu pilot or to PlayMap. PlayMap goes in a fixed order: death, the opening nudge, the watch on
 * the Ruveva, hiding, the look round, then walking and tapping. While hunting_ is false, the next
 * frame that gets as far as walking picks a page by cost.
 */
#include "bot/PagesRun.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/SceneIndex.h"
#include "items/ItemPage.h"
#include "platform/math/Mathf.h"
#include "platform/object/World.h"

namespace rv {

namespace {
constexpr int kPagesPerMap = 8;
constexpr float kRuvevaClearance = 5.0f;    // m: a way that passes nearer the Ruveva is dear
constexpr float kReconsiderSeconds = 2.0f;
constexpr float kSwitchMargin = 15.0f;      // m of way another page must save to be chosen
constexpr float kTieMeters = 6.0f;          // m of seeded noise on a page's cost
constexpr float kLookRoundSeconds = 1.0f;   // s at most a life starts with a look round, by the seed
constexpr float kReconsiderJitter = 0.25f;  // share of the reconsider time the seed moves it by

// Scrambles the bits so that neighbouring inputs, such as one life and the next, give values that
// look unrelated; the same input gives the same output.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 to just below 1
// and cannot round up to 1.
float Unit(std::uint64_t x) { return static_cast<float>(Mix(x) >> 40) / static_cast<float>(1ull << 24); }
}

PagesRun::PagesRun(int map, bool dieOnce, std::optional<std::uint64_t> nudgeSeed)
    : map_(map), mapScene_(SceneIndex::PagesMap(map)), reconsiderEvery_(kReconsiderSeconds) {
    // With dieOnce the defences start off; the first grab seen in PlayMap turns them on.
    watch_.SetEnabled(!dieOnce);
    hider_.SetEnabled(!dieOnce);
    if (nudgeSeed) nudge_.Start(*nudgeSeed);
}

void PagesRun::SetSeed(std::uint64_t seed) {
    seed_ = seed;
    watch_.SetSeed(seed);
    // Unit's range is stretched to -1 to 1 and scaled by a quarter, which gives from 1.5 s to just
    // under 2.5 s.
    reconsiderEvery_ = kReconsiderSeconds * (1.0f + kReconsiderJitter * (2.0f * Unit(seed ^ 0x5EEDull) - 1.0f));
}

float PagesRun::TieBreak(const pf::SceneObject& page) const {
    if (seed_ == 0) return 0.0f;
    // The life and the pages taken are part of the key, so the noise is drawn anew after a death
    // or a page and holds still in between. Reconsider relies on that when it compares two costs.
    std::uint64_t key = (seed_ * 31 + static_cast<std::uint64_t>(lives_)) * 31 + static_cast<std::uint64_t>(taken_);
    for (const char c : page.name()) key = key * 131 + static_cast<unsigned char>(c);
    return kTieMeters * Unit(key);
}

std::string PagesRun::MapLabel(int map) {
    static const char* labels[] = {"MAIN HALL", "GARDENS", "LIVING AREA", "ATTIC"};
    return map >= 1 && map <= 4 ? labels[map - 1] : "";
}

std::string PagesRun::where() const {
    std::string at = "scene " + std::to_string(scene_);
    if (scene_ == SceneIndex::Title || scene_ == SceneIndex::Report) return at + ", waiting for " + menus_.waitingFor();
    at += ", " + std::to_string(taken_) + "/" + std::to_string(kPagesPerMap) + " pages (best " + std::to_string(best_) + ")";
    if (const pf::SceneObject* page = tap_.target()) at += ", going for " + page->name();
    return at;
}

std::string PagesRun::summary() const {
    std::string s = ", pages " + std::to_string(taken_) + "/" + std::to_string(kPagesPerMap);
    return best_ > taken_ ? s + " (best " + std::to_string(best_) + ")" : s;
}

void PagesRun::OnScene(BotFrame& f, int scene) {
    scene_ = scene;
    // Keys held for the scene before must not carry over into this one.
    f.hands.ReleaseAll();
    hunting_ = false;
    if (scene == SceneIndex::Title) {
        // The title comes up at both ends of a run; reported_ tells the return from the start.
        if (reported_) {
            f.log.Milestone("back on the title");
            finished_ = true;
            return;
        }
        menus_.Start({"PAGES MODE", MapLabel(map_), "PLAY"});
    } else if (scene == mapScene_) {
        const std::string line = std::string(died_ ? "continued in" : "level entered:") + " pages map " +
                                 std::to_string(map_) + " (scene " + std::to_string(scene) + ")";
        if (died_)
            f.log.Event(line);
        else
            f.log.Milestone(line);
        // Cleared after the line above has used it to tell a continued map from a first entry.
        died_ = false;
        ++lives_;
        // lives_ has just been raised, so each life draws its own time; seed 0 has no look round.
        lookRound_ = seed_ ? kLookRoundSeconds * Unit(seed_ * 7 + static_cast<std::uint64_t>(lives_)) : 0.0f;
        taken_ = 0;
        total_ = 0;
        // These are raw pointers to pages of an earlier life, so they must not be matched against
        // the new map's pages.
        skipped_.clear();
    } else if (scene == SceneIndex::Report && taken_ >= kPagesPerMap) {
        // The time counts up, the best shows, and EXIT leads back to the title.
        reported_ = true;
        f.log.Milestone("report screen");
        menus_.Start({"EXIT"});
    }
}

std::vector<pf::SceneObject*> PagesRun::PagesLeft() {
    std::vector<pf::SceneObject*> pages;
    for (ItemPage* page : pf::World::Current().FindComponents<ItemPage>())
        if (page->isActiveAndEnabled()) pages.push_back(&page->object());
    return pages;
}

// Costs are metres of way plus the seeded noise. With no page left it returns null and a cost of
// the largest float.
pf::SceneObject* PagesRun::BestPage(const BotEyes::Pose& pose, const std::optional<pf::Vec3>& ruveva,
                                    float* cost) const {
    pf::SceneObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (pf::SceneObject* page : PagesLeft()) {
        const pf::Vec3 at = page->transform().position();
        // A page given up on waits until the others are taken; a way past the Ruveva is dear.
        const bool skipped = std::find(skipped_.begin(), skipped_.end(), page) != skipped_.end();
        float c = ruveva ? planner_.WayCost(pose.feet, at, *ruveva, kRuvevaClearance) : BotWalker::PathLength(pose.feet, at);
        c += TieBreak(*page);
        // Far more than the noise or the switch margin, yet finite: when only skipped pages are
        // left, the cheapest of them is still chosen.
        if (skipped) c += 1000.0f;
        if (c < bestCost) bestCost = c, best = page;
    }
    if (cost) *cost = bestCost;
    return best;
}

bool PagesRun::ChooseNextPage(BotFrame& f, const BotEyes::Pose& pose) {
    if (total_ == 0) total_ = static_cast<int>(PagesLeft().size());
    pf::SceneObject* best = BestPage(pose, f.eyes.ruveva(), nullptr);
    if (!best) return false;
    tap_.Start(*best);
    watch_.SetGoal(best->transform().position());
    hunting_ = true;
    sinceChoice_ = 0.0f;
    return true;
}

void PagesRun::Reconsider(BotFrame& f, const BotEyes::Pose& pose) {
    // The Ruveva moves: now and then the way to each page is weighed again.
    if ((sinceChoice_ += f.dt) < reconsiderEvery_) return;
    // Reset before the checks below, so a weighing without a Ruveva or a target is put off by a
    // whole interval.
    sinceChoice_ = 0.0f;
    const auto ruveva = f.eyes.ruveva();
    pf::SceneObject* current = tap_.target();
    if (!ruveva || !current) return;
    float bestCost = 0.0f;
    pf::SceneObject* best = BestPage(pose, ruveva, &bestCost);
    const float currentCost =
        planner_.WayCost(pose.feet, current->transform().position(), *ruveva, kRuvevaClearance) + TieBreak(*current);
    // The margin keeps the bot from wavering between two pages: at a current cost of 40, another
    // page at 30 is left alone and one at 25 is taken.
    if (!best || best == current || currentCost < bestCost + kSwitchMargin) return;
    f.log.Note("the Ruveva is in the way: going for " + best->name() + " instead");
    tap_.Start(*best);
    // The watch's goal has to follow the tap's target, here as in ChooseNextPage.
    watch_.SetGoal(best->transform().position());
}

void PagesRun::PlayMap(BotFrame& f) {
    const auto pose = f.eyes.pose();
    if (!pose) return;
    if (f.eyes.grabbed()) {
        // A grab can last many frames; died_ lets the first one alone log the death.
        if (!died_) {
            died_ = true;
            f.log.Died();
            watch_.SetEnabled(true);
            hider_.SetEnabled(true);
        }
        f.hands.ReleaseAll();
        return;
    }
    if (nudge_.Frame(f, *pose)) return;
    const auto watch = watch_.Frame(f, *pose);
    // A hide breaks off the way to a page: the next is chosen afresh once out again.
    const bool walking = !hunting_ || tap_.state() == ReachAndTap::State::Walking;
    if (hider_.Frame(f, *pose, watch ? &*watch : nullptr, walking, hunting_ && tap_.breakingOut())) {
        hunting_ = false;
        return;
    }
    if (lookRound_ > 0.0f && !watch) {
        // A moment to take in the room before setting off, unless the Ruveva needs minding.
        lookRound_ -= f.dt;
        f.hands.ReleaseAll();
        return;
    }
    // Whatever is left of the look round is dropped once the Ruveva needs minding, not resumed
    // later.
    lookRound_ = 0.0f;
    if (!hunting_ && !ChooseNextPage(f, *pose)) return;
    Reconsider(f, *pose);
    switch (tap_.Frame(f, *pose, watch ? &*watch : nullptr)) {
        case ReachAndTap::State::Gone: {
            ++taken_;
            // Progress is a count not reached before: pages taken again after a death are not.
            const std::string line = "item taken: page " + std::to_string(taken_) + "/" +
                                     std::to_string(kPagesPerMap) + " (" + tap_.targetName() + ")";
            // With a best of 5, the first five pages after a death are plain events and the sixth
            // is a milestone again.
            if (taken_ > best_) {
                best_ = taken_;
                f.log.Milestone(line);
            } else {
                f.log.Event(line);
            }
            hunting_ = false;
            break;
        }
        case ReachAndTap::State::Clicked:
            // Retry counts the tries; when they run out, the next frame reports GaveUp.
            tap_.Retry();  // still there: the click missed
            break;
        case ReachAndTap::State::GaveUp:
            if (pf::SceneObject* page = tap_.target()) {
                f.log.Note("gave up on " + page->name() + " for now");
                // BestPage makes this page dear from now on, until the map is entered again.
                skipped_.push_back(page);
            }
            hunting_ = false;
            break;
        default:
            break;
    }
}

void PagesRun::Frame(BotFrame& f) {
    const int scene = f.eyes.scene();
    // Handled first, so that menus_ already holds this screen's labels when it runs below.
    if (scene != scene_) OnScene(f, scene);
    if (finished_) return;
    // A report screen reached without all the pages gets no clicks.
    if (scene == SceneIndex::Title || (scene == SceneIndex::Report && reported_))
        menus_.Frame(f);
    else if (scene == mapScene_)
        PlayMap(f);
}

}  // namespace rv

#include "bot/PagesRun.h"

#include <algorithm>
#include <limits>

#include "core/SceneIndex.h"
#include "items/ItemPage.h"
#include "platform/object/World.h"

namespace rv {

namespace {
constexpr int kPagesPerMap = 8;
}

PagesRun::PagesRun(int map, bool dieOnce) : map_(map), mapScene_(SceneIndex::PagesMap(map)) {
    watch_.SetEnabled(!dieOnce);
}

std::string PagesRun::MapLabel(int map) {
    static const char* labels[] = {"MAIN HALL", "GARDENS", "LIVING AREA", "ATTIC"};
    return map >= 1 && map <= 4 ? labels[map - 1] : "";
}

std::string PagesRun::where() const {
    std::string at = "scene " + std::to_string(scene_);
    if (scene_ == SceneIndex::Title) return at + ", waiting for " + menus_.waitingFor();
    at += ", " + std::to_string(taken_) + "/" + std::to_string(kPagesPerMap) + " pages";
    if (const pf::SceneObject* page = tap_.target()) at += ", going for " + page->name();
    return at;
}

std::string PagesRun::summary() const {
    return ", pages " + std::to_string(taken_) + "/" + std::to_string(kPagesPerMap);
}

void PagesRun::OnScene(BotFrame& f, int scene) {
    scene_ = scene;
    f.hands.ReleaseAll();
    hunting_ = false;
    if (scene == SceneIndex::Title) {
        menus_.Start({"PAGES MODE", MapLabel(map_), "PLAY"});
    } else if (scene == mapScene_) {
        f.log.Milestone(std::string(died_ ? "continued in" : "level entered:") + " pages map " + std::to_string(map_) +
                        " (scene " + std::to_string(scene) + ")");
        died_ = false;
        taken_ = 0;
        total_ = 0;
        skipped_.clear();
    } else if (scene == SceneIndex::Report) {
        f.log.Milestone("report screen");
        finished_ = taken_ >= kPagesPerMap;
    }
}

std::vector<pf::SceneObject*> PagesRun::PagesLeft() {
    std::vector<pf::SceneObject*> pages;
    for (ItemPage* page : pf::World::Current().FindComponents<ItemPage>())
        if (page->isActiveAndEnabled()) pages.push_back(&page->object());
    return pages;
}

bool PagesRun::ChooseNextPage(const BotEyes::Pose& pose) {
    std::vector<pf::SceneObject*> pages = PagesLeft();
    if (total_ == 0) total_ = static_cast<int>(pages.size());
    pf::SceneObject* best = nullptr;
    float bestLength = std::numeric_limits<float>::max();
    for (pf::SceneObject* page : pages) {
        // A page given up on waits until the others are taken.
        const bool skipped = std::find(skipped_.begin(), skipped_.end(), page) != skipped_.end();
        const float length =
            BotWalker::PathLength(pose.feet, page->transform().position()) + (skipped ? 1000.0f : 0.0f);
        if (length < bestLength) bestLength = length, best = page;
    }
    if (!best) return false;
    tap_.Start(*best);
    hunting_ = true;
    return true;
}

void PagesRun::PlayMap(BotFrame& f) {
    const auto pose = f.eyes.pose();
    if (!pose) return;
    if (f.eyes.grabbed()) {
        if (!died_) {
            died_ = true;
            f.log.Died();
            watch_.SetEnabled(true);
        }
        f.hands.ReleaseAll();
        return;
    }
    const auto watch = watch_.Frame(f, *pose);
    if (!hunting_ && !ChooseNextPage(*pose)) return;
    switch (tap_.Frame(f, *pose, watch ? &*watch : nullptr)) {
        case ReachAndTap::State::Gone:
            ++taken_;
            f.log.Milestone("item taken: page " + std::to_string(taken_) + "/" + std::to_string(kPagesPerMap));
            hunting_ = false;
            break;
        case ReachAndTap::State::Clicked:
            tap_.Retry();  // still there: the click missed
            break;
        case ReachAndTap::State::GaveUp:
            if (pf::SceneObject* page = tap_.target()) {
                f.log.Note("gave up on " + page->name() + " for now");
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
    if (scene != scene_) OnScene(f, scene);
    if (scene == SceneIndex::Title)
        menus_.Frame(f);
    else if (scene == mapScene_)
        PlayMap(f);
}

}  // namespace rv

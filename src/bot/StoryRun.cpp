#include "bot/StoryRun.h"

#include "core/SceneIndex.h"

namespace rv {

namespace {
constexpr float kSettleSeconds = 1.0f;
constexpr float kCalmMeters = 15.0f;  // m: a Ruveva nearer than this leaves no time for a pause

// The house's rooms and doorways are narrow: the Ruveva is kept a little further off than in
// the open pages maps, and stepped back from sooner.
RuvevaWatch::Tuning HouseWatch() {
    RuvevaWatch::Tuning t;
    t.margin = 0.8f;
    t.tooClose = 3.2f;
    return t;
}
}

StoryRun::StoryRun(std::filesystem::path walkthroughDir, std::filesystem::path assetDir, bool dieOnce,
                   std::optional<std::uint64_t> nudgeSeed)
    : walkthroughDir_(std::move(walkthroughDir)),
      assetDir_(std::move(assetDir)),
      dieOnce_(dieOnce),
      watch_(HouseWatch()),
      nudgeSeed_(nudgeSeed) {
    // A title with a save offers STORY MODE as its continue: a story run starts over by NEW GAME.
    menus_.AddAnswer("NEW GAME", "NEW GAME");
    menus_.AddAnswer("START A NEW STORY?", "YES, START OVER");
    watch_.SetEnabled(!dieOnce_);
    hider_.SetEnabled(!dieOnce_);
    bag_.SetEnabled(!dieOnce_);
}

void StoryRun::SetSeed(std::uint64_t seed) {
    watch_.SetSeed(seed);
    pace_.SetSeed(seed);
}

std::string StoryRun::where() const {
    std::string at = "scene " + std::to_string(scene_);
    if (scene_ == SceneIndex::Title || scene_ == SceneIndex::Report) return at + ", waiting for " + menus_.waitingFor();
    auto it = levels_.find(scene_);
    if (it == levels_.end())
        return at + " (no walkthrough data read for it yet: a cutscene, a card or a level not reached)";
    const Level& level = it->second;
    at += ", target " + std::to_string(level.next + 1) + "/" + std::to_string(level.walkthrough.targets().size());
    if (playing_)
        at += ": " + target_.describe();
    else if (level.next >= level.walkthrough.targets().size())
        at += " (every target of the level is done, yet it stays)";
    return at;
}

StoryRun::Level* StoryRun::LevelData(int scene) {
    if (auto it = levels_.find(scene); it != levels_.end()) return &it->second;
    Level level;
    std::string error;
    if (!level.walkthrough.Load(walkthroughDir_, assetDir_, scene, error)) {
        failure_ = "the story run stops in scene " + std::to_string(scene) + ": " + error;
        return nullptr;
    }
    return &levels_.emplace(scene, std::move(level)).first->second;
}

void StoryRun::OnScene(BotFrame& f, int scene) {
    // A target that leads to this level (a door, a letter, a hatch) is done by arriving.
    if (playing_ && target_.leadsTo() == scene && levels_.count(scene_)) ++levels_[scene_].next;
    scene_ = scene;
    playing_ = false;
    announced_ = false;
    f.hands.ReleaseAll();
    if (scene == SceneIndex::Title) {
        if (reported_) {
            f.log.Milestone("back on the title");
            finished_ = true;
            return;
        }
        menus_.Start({"STORY MODE"});
    } else if (scene == SceneIndex::Report) {
        reported_ = true;
        f.log.Milestone("report screen");
        menus_.Start({"EXIT"});
    }
}

void StoryRun::StartNextTarget(BotFrame& f) {
    Level* level = LevelData(scene_);
    if (!level || level->next >= level->walkthrough.targets().size()) return;
    target_.Start(level->walkthrough.targets()[level->next]);
    playing_ = true;
    f.log.Note("target " + std::to_string(level->next + 1) + " of scene " + std::to_string(scene_) + ": " +
               target_.describe());
}

void StoryRun::RememberSave() {
    const std::uint64_t saves = SaveState::SavesWritten();
    if (saves != saves_) {
        saved_.clear();
        for (const auto& [scene, level] : levels_) saved_[scene] = level.next;
        // The target that saved (a tape recorder) is done with the save.
        if (playing_ && levels_.count(scene_)) saved_[scene_] = levels_[scene_].next + 1;
    }
    saves_ = saves;
}

void StoryRun::RewindToSave(BotFrame& f) {
    for (auto& [scene, level] : levels_) {
        auto it = saved_.find(scene);
        level.next = it == saved_.end() ? 0 : it->second;
    }
    playing_ = false;
    f.log.Note("back to the last save's targets");
}

void StoryRun::WatchWhileSettling(BotFrame& f, const BotEyes::Pose& pose) {
    watch_.SetGoal(std::nullopt);
    const auto watch = watch_.Frame(f, pose);
    if (watch && watch->hold)
        BotWalker::Face(pose, watch->seeAt, f.hands);
    else
        f.hands.ReleaseAll();
}

void StoryRun::PlayLevel(BotFrame& f) {
    const auto pose = f.eyes.pose();
    if (!pose || !f.eyes.inLevel()) return;  // a cutscene or a card (the death card) holds the view
    // The porch after the front door plays itself out: the loot is handed over, the story ends.
    if (scene_ == SceneIndex::Ending || scene_ == SceneIndex::EndingCinematic) {
        if (!announced_) f.log.Milestone("the ending");
        announced_ = true;
        return;
    }
    if (!announced_) {
        if (!LevelData(scene_)) return;
        announced_ = true;
        f.log.Milestone(std::string(died_ ? "continued in" : "level entered:") + " scene " + std::to_string(scene_));
        if (nudgeSeed_ && !died_) nudge_.Start(*nudgeSeed_, static_cast<std::uint64_t>(scene_));
        died_ = false;
        settle_ = kSettleSeconds;
        pace_.Arrive(scene_, ++arrivals_);
    }
    // A level restored from the save puts its objects back over the first frames; a Ruveva
    // that hunts from the first of them is looked at meanwhile.
    if ((settle_ -= f.dt) > 0.0f) {
        WatchWhileSettling(f, *pose);
        return;
    }
    if (f.eyes.grabbed()) {
        if (!died_) {
            died_ = true;
            f.log.Died();
            watch_.SetEnabled(true);
            hider_.SetEnabled(true);
            bag_.SetEnabled(true);
            bag_.Reset();
            RewindToSave(f);
        }
        f.hands.ReleaseAll();
        return;
    }
    RememberSave();
    if (nudge_.Frame(f, *pose)) return;
    watch_.SetGoal(playing_ ? target_.goal() : std::nullopt);
    const auto watch = watch_.Frame(f, *pose);
    // The bag's screen and the hands take the view: the Ruveva's state says when that is safe; never
    // on the way to a closet or in it.
    const ConsumableUser::Heading heading{playing_ ? target_.goal() : std::nullopt, playing_ && target_.leadsTo() >= 0};
    if (!hider_.busy() && bag_.Frame(f, *pose, watch ? &*watch : nullptr, heading)) return;
    // A hide breaks off a walk or a wait: the target starts again once out.
    if (hider_.Frame(f, *pose, watch ? &*watch : nullptr, !playing_ || target_.interruptible(),
                     playing_ && target_.stalled())) {
        playing_ = false;
        return;
    }
    // A look round on arriving and a pause between targets, as long as the seed says, while
    // the Ruveva leaves time for it.
    if (!playing_ && pace_.Waiting(f.dt, watch.has_value() || RuvevaWatch::Stirring(pose->feet, kCalmMeters))) {
        f.hands.ReleaseAll();
        return;
    }
    if (!playing_) StartNextTarget(f);
    if (!playing_) return;
    switch (target_.Frame(f, *pose, watch ? &*watch : nullptr)) {
        case TargetPlayer::Result::Done:
            pace_.After(scene_, ++levels_[scene_].next);
            playing_ = false;
            break;
        case TargetPlayer::Result::Failed:
            failure_ = "the story run stops in scene " + std::to_string(scene_) + ": " + target_.failure();
            break;
        default:
            break;
    }
}

void StoryRun::Frame(BotFrame& f) {
    const int scene = f.eyes.scene();
    if (scene != scene_) OnScene(f, scene);
    if (finished_ || !failure_.empty()) return;
    if (scene == SceneIndex::Title || scene == SceneIndex::Report)
        menus_.Frame(f);
    else
        PlayLevel(f);
}

}  // namespace rv

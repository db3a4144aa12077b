#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bot/ClosetHider.h"
#include "bot/ConsumableUser.h"
#include "bot/MenuPilot.h"
#include "bot/RuvevaWatch.h"
#include "bot/StartNudge.h"
#include "bot/StoryPace.h"
#include "bot/TargetPlayer.h"
#include "bot/Walkthrough.h"
#include "persistence/SaveState.h"

namespace rv {

// The story run: from the title through NEW GAME and the intro, then in every level the
// walkthrough's targets for it in order (a level visited again goes on where it left off), to
// the report screen and back to the title. It stops, saying why, where a level has no
// walkthrough data or a target cannot be played.
class StoryRun : public BotRun {
public:
    // `nudgeSeed`: on first entering each level the bot walks a short way drawn from it and the level.
    StoryRun(std::filesystem::path walkthroughDir, std::filesystem::path assetDir, bool dieOnce,
             std::optional<std::uint64_t> nudgeSeed = std::nullopt);

    // The seed of the bot's own choices: a look round on arriving, the pauses between targets,
    // when it looks back. The same seed plays the same run.
    void SetSeed(std::uint64_t seed);

    void Frame(BotFrame& f) override;
    bool finished() const override { return finished_; }
    std::string failure() const override { return failure_; }
    std::string where() const override;

private:
    struct Level {
        Walkthrough walkthrough;
        std::size_t next = 0;
    };

    void OnScene(BotFrame& f, int scene);
    void PlayLevel(BotFrame& f);
    void WatchWhileSettling(BotFrame& f, const BotEyes::Pose& pose);
    Level* LevelData(int scene);
    void StartNextTarget(BotFrame& f);
    // A continue goes back to the last save: the targets done since then are to do again.
    void RememberSave();
    void RewindToSave(BotFrame& f);

    std::filesystem::path walkthroughDir_;
    std::filesystem::path assetDir_;
    bool dieOnce_;
    int scene_ = -1;
    bool reported_ = false;
    bool died_ = false;
    bool playing_ = false;
    bool announced_ = false;
    float settle_ = 0.0f;
    MenuPilot menus_;
    RuvevaWatch watch_;
    ConsumableUser bag_;
    ClosetHider hider_;
    TargetPlayer target_;
    std::optional<std::uint64_t> nudgeSeed_;
    StartNudge nudge_;
    StoryPace pace_;
    int arrivals_ = 0;
    std::map<int, Level> levels_;
    std::map<int, std::size_t> saved_;  // each level's next target when the game last saved
    std::uint64_t saves_ = SaveState::SavesWritten();
    bool finished_ = false;
    std::string failure_;
};

}  // namespace rv

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/ClosetHider.h"
#include "bot/MenuPilot.h"
#include "bot/ReachAndTap.h"
#include "bot/RuvevaWatch.h"
#include "bot/StartNudge.h"

namespace rv {

// A pages run: from the title through PAGES MODE and the map's button to PLAY, then the eight
// pages of the map, nearest first by a way clear of the Ruveva, with the Ruveva kept at bay, the
// report screen's time, and its EXIT back to the title. A death restarts the map and the bot
// goes on.
class PagesRun : public BotRun {
public:
    // `nudgeSeed`: on arrival the bot first walks a short way drawn from it (a start a little off).
    PagesRun(int map, bool dieOnce, std::optional<std::uint64_t> nudgeSeed = std::nullopt);

    void Frame(BotFrame& f) override;
    bool finished() const override { return finished_; }
    std::string where() const override;
    std::string summary() const override;

    static std::string MapLabel(int map);  // "MAIN HALL", ...
    // The seed of the bot's own choices: which of two pages about as far off comes first, when
    // it weighs the ways again, when it looks back. The same seed plays the same run.
    void SetSeed(std::uint64_t seed);

private:
    void OnScene(BotFrame& f, int scene);
    void PlayMap(BotFrame& f);
    bool ChooseNextPage(BotFrame& f, const BotEyes::Pose& pose);
    void Reconsider(BotFrame& f, const BotEyes::Pose& pose);
    // The page whose way is cheapest (dearer past the Ruveva), and that cost.
    pf::SceneObject* BestPage(const BotEyes::Pose& pose, const std::optional<pf::Vec3>& ruveva, float* cost) const;
    static std::vector<pf::SceneObject*> PagesLeft();
    // A few metres, drawn from the seed, added to a page's cost: ties go either way.
    float TieBreak(const pf::SceneObject& page) const;

    int map_;
    int mapScene_;
    int scene_ = -1;
    MenuPilot menus_;
    ReachAndTap tap_;
    RuvevaWatch watch_;
    ClosetHider hider_;
    BotWalker planner_;  // weighs the ways to the pages, round the Ruveva where that is cheaper
    std::uint64_t seed_ = 0;
    float reconsiderEvery_;
    float lookRound_ = 0.0f;  // s of the look round a life starts with
    int lives_ = 0;
    std::vector<pf::SceneObject*> skipped_;
    bool hunting_ = false;
    float sinceChoice_ = 0.0f;
    int taken_ = 0;
    int best_ = 0;  // the most pages taken in one life
    int total_ = 0;
    bool died_ = false;
    bool reported_ = false;  // the report showed the eighth page's time
    bool finished_ = false;
    StartNudge nudge_;
};

}  // namespace rv

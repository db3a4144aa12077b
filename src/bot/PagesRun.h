#pragma once
#include <string>
#include <vector>

#include "bot/MenuPilot.h"
#include "bot/ReachAndTap.h"
#include "bot/RuvevaWatch.h"

namespace rv {

// A pages run: from the title through PAGES MODE and the map's button to PLAY, then the eight
// pages of the map, nearest first by a way clear of the Ruveva, with the Ruveva kept at bay, the
// report screen's time, and its EXIT back to the title. A death restarts the map and the bot
// goes on.
class PagesRun : public BotRun {
public:
    PagesRun(int map, bool dieOnce);

    void Frame(BotFrame& f) override;
    bool finished() const override { return finished_; }
    std::string where() const override;
    std::string summary() const override;

    static std::string MapLabel(int map);  // "MAIN HALL", ...

private:
    void OnScene(BotFrame& f, int scene);
    void PlayMap(BotFrame& f);
    bool ChooseNextPage(BotFrame& f, const BotEyes::Pose& pose);
    void Reconsider(BotFrame& f, const BotEyes::Pose& pose);
    // The page whose way is cheapest (dearer past the Ruveva), and that cost.
    pf::SceneObject* BestPage(const BotEyes::Pose& pose, const std::optional<pf::Vec3>& ruveva, float* cost) const;
    static std::vector<pf::SceneObject*> PagesLeft();

    int map_;
    int mapScene_;
    int scene_ = -1;
    MenuPilot menus_;
    ReachAndTap tap_;
    RuvevaWatch watch_;
    std::vector<pf::SceneObject*> skipped_;
    bool hunting_ = false;
    float sinceChoice_ = 0.0f;
    int taken_ = 0;
    int best_ = 0;  // the most pages taken in one life
    int total_ = 0;
    bool died_ = false;
    bool reported_ = false;  // the report showed the eighth page's time
    bool finished_ = false;
};

}  // namespace rv

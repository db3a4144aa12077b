#pragma once
#include <string>
#include <vector>

#include "persistence/OnlineGamesService.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

// The online games service's own screens, drawn by the game: a modal panel listing every
// achievement with its state and progress, or every leaderboard with its entries, a page at a
// time, closed with its button (or Escape / Back). Each row is an authored object with the
// children "Title", "Detail" and "State" (text elements). The newest screen takes `main`.
class OnlineServiceScreen : public pf::Component {
public:
    static pf::Ref<OnlineServiceScreen> main;

    pf::Ref<pf::SceneObject> panel;
    pf::Ref<pf::Text> heading;
    std::vector<pf::Ref<pf::SceneObject>> rows;
    pf::Ref<pf::Text> pageLabel;
    pf::Ref<pf::SceneObject> previousButton;
    pf::Ref<pf::SceneObject> nextButton;

    static constexpr int kAchievementsHeading = 8;  // "ACHIEVEMENTS"
    static constexpr int kLeaderboardsHeading = 7;  // "LEADERBOARDS"

    void ShowAchievements();
    void ShowLeaderboards();
    void Close();
    void NextPage();
    void PreviousPage();
    bool isOpen() const { return panel && panel->activeSelf(); }

    // What a row shows for one achievement or one leaderboard.
    struct Row {
        std::string title, detail, state;
    };
    static Row AchievementRow(const OnlineGamesService::Achievement& a);
    static Row LeaderboardRow(const OnlineGamesService::Leaderboard& b);
    // A leaderboard score as the board shows it: a clock with hundredths for times, else dollars.
    static std::string ScoreText(const OnlineGamesService::Leaderboard& b, std::int64_t score);

    static void DescribeFields(pf::FieldTable<OnlineServiceScreen>& t);
    static void DescribeActions(pf::ActionTable<OnlineServiceScreen>& t);

protected:
    void OnCreate() override;
    void OnFrameTick() override;

private:
    void Open(int headingText, std::vector<Row> list);
    void ShowPage();

    std::vector<Row> list_;
    int page_ = 0;
};

}  // namespace rv

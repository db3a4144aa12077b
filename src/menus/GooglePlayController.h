#pragma once
#include <cstdint>
#include <string>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"

namespace rv {

class MainMenu;

// The game's one gateway to the online games service (OnlineGamesService::Current()): signs the
// player in when the first title screen shows, reports the result to the title screen on
// display, unlocks and increments achievements, submits leaderboard scores and opens the
// service's own screens. Created on the title screen and kept across scene loads; the copy of a
// later title screen hands that screen to the first controller and removes itself.
class GooglePlayController : public pf::Component {
public:
    static pf::Ref<GooglePlayController> main;
    // A sign-in that has not answered after this many real seconds counts as failed.
    static constexpr double kSignInTimeout = 10.0;

    bool signedIn = false;
    pf::Ref<MainMenu> handleMainMenu;

    void StartFinal();
    void SignIn();
    void UnlockAchivement(const std::string& id);
    void IncrementAchivement(const std::string& id, int amount);
    void AddLeaderboardScore(const std::string& id, std::int64_t score);
    void ShowAchivementsUI();
    void ShowLeaderboardsUI();

    bool signInPending() const { return signInPending_; }

    static void DescribeFields(pf::FieldTable<GooglePlayController>& t);

protected:
    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    pf::Sequence DelayStart();
    void SignInAnswered(int attempt, bool success);

    bool signInPending_ = false;
    int signInAttempt_ = 0;
    double signInStarted_ = 0.0;
};

}  // namespace rv

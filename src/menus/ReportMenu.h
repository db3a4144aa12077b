#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace rv {

// The results screen after a run: the story's loot or the pages time counts up with ticks, then
// the best score of that board shows and is submitted to the online leaderboard, and the exit
// (and, when signed in, leaderboard) buttons appear. Consumes the hand-over of ScoreController.
class ReportMenu : public pf::Component {
public:
    std::int32_t reportIndex = 0;
    pf::Ref<pf::SceneObject> lootText;
    pf::Ref<pf::Text> cashText;
    pf::Ref<pf::SceneObject> buttonLeaderboards;
    pf::Ref<pf::SceneObject> buttonExit;
    pf::Ref<pf::SceneObject> topScoreText;
    pf::Ref<pf::Text> topScore;
    pf::Ref<pf::AudioSource> goldSource;
    std::vector<std::shared_ptr<pf::AudioClip>> goldClips;
    std::vector<std::shared_ptr<pf::AudioClip>> timeClips;
    std::shared_ptr<pf::AudioClip> goldEnd;
    std::shared_ptr<pf::AudioClip> timeEnd;
    std::vector<std::string> leaderboardIds;
    bool isPages = false;

    // Consumes the report index, applies the top-score rule and returns the best score to show.
    std::int32_t SortReportScore(std::int32_t getNewScore);
    static std::string GetTimedNumber(int t);
    // "$" and the dollars, or the clock in pages mode.
    std::string ResultText(std::int64_t value) const;
    // The value submitted for a best score: milliseconds for times (in 64 bits), dollars else.
    static std::int64_t SubmittedScore(std::int32_t best, bool pages);

    static void DescribeFields(pf::FieldTable<ReportMenu>& t);

protected:
    void OnFirstTick() override;

private:
    pf::Sequence DisplayEarnings();
    void PlayOnce(const std::shared_ptr<pf::AudioClip>& clip);
    void PlayTick();
};

}  // namespace rv

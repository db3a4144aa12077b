/*
 * Plays the results of a finished run as one timed sequence. OnFirstTick hides the texts and
 * starts DisplayEarnings, which takes the score from ScoreController, lets SortReportScore settle
 * the mode and the best score, and then reveals label, count-up, best score and buttons with waits
 * between them. reportIndex and isPages are set in that early step and steer the rest: the number
 * format, the sounds and the leaderboard that gets the score.
 */
#include "menus/ReportMenu.h"

#include "hud/ClockText.h"
#include "menus/GooglePlayController.h"
#include "persistence/SaveStateLight.h"
#include "persistence/ScoreController.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rv {

namespace {

void Show(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(const pf::Ref<pf::SceneObject>& object, const std::string& text) {
    if (!object) return;
    if (pf::Text* t = object->GetComponent<pf::Text>()) t->SetText(text);
}

}  // namespace

void ReportMenu::OnFirstTick() {
    // A pages run arrives with its player rig, whose HUD faded to black would cover the report.
    if (PlayerController::main) world().Destroy(PlayerController::main->PlayerRig());
    // DisplayEarnings turns these four on again one by one. The two buttons are not hidden here,
    // so their state at the start comes from the scene.
    Show(lootText, false);
    if (cashText) cashText->object().SetActive(false);
    Show(topScoreText, false);
    if (topScore) topScore->object().SetActive(false);
    StartSequence(DisplayEarnings());
}

std::string ReportMenu::GetTimedNumber(int t) { return ClockText(t); }

std::string ReportMenu::ResultText(std::int64_t value) const {
    return isPages ? GetTimedNumber(static_cast<int>(value)) : "$" + std::to_string(value);
}

// Widened before multiplying: a best time of 95 becomes 95000, and 3000000 becomes 3000000000,
// which 32 bits could not hold. Dollars pass unchanged.
std::int64_t ReportMenu::SubmittedScore(std::int32_t best, bool pages) {
    return pages ? static_cast<std::int64_t>(best) * 1000 : best;
}

// Index 0 is the story and anything above it a pages map. Without a ScoreController the run counts
// as story; without a score store the new score itself comes back as the best.
std::int32_t ReportMenu::SortReportScore(std::int32_t getNewScore) {
    reportIndex = ScoreController::main ? ScoreController::main->ConsumeGameModeIndex() : 0;
    isPages = reportIndex > 0;
    if (!SaveStateLight::main) {
        pf::Log::Error("The report screen has no score store; the result is shown but not kept");
        return getNewScore;
    }
    return SaveStateLight::main->ApplyTopScore(getNewScore, reportIndex);
}

void ReportMenu::PlayOnce(const std::shared_ptr<pf::AudioClip>& clip) {
    if (goldSource && clip) goldSource->PlayOneShot(clip);
}

void ReportMenu::PlayTick() {
    const auto& clips = isPages ? timeClips : goldClips;
    // An empty list has no index to draw, so the tick is skipped.
    if (clips.empty()) return;
    PlayOnce(clips[static_cast<std::size_t>(pf::Random::Global().Range(0, static_cast<int>(clips.size())))]);
}

pf::Sequence ReportMenu::DisplayEarnings() {
    const std::int32_t theScoreIs = ScoreController::main ? ScoreController::main->ConsumeScore() : 0;
    // Must run before isPages or reportIndex is read below, since it sets both.
    const std::int32_t topScoreIs = SortReportScore(theScoreIs);
    if (isPages) {
        SetLabel(lootText, "CURRENT TIME");
        SetLabel(topScoreText, "YOUR BEST TIME");
    }
    co_await pf::WaitSeconds{1.5f};

    Show(lootText, true);
    co_await pf::WaitSeconds{0.5f};

    if (cashText) cashText->object().SetActive(true);
    // Results of 10 or less skip the count-up and are written at once.
    if (theScoreIs > 10) {
        float t = 0.0f;
        while (t < 1.0f) {
            if (cashText) cashText->SetText(ResultText(pf::Mathf::RoundToInt(t * static_cast<float>(theScoreIs))));
            // Each pass adds twice the current frame's time, not twice the wait: at 60 frames a
            // second that is about 0.033, so some 30 passes, each followed by a wait of 0.06
            // seconds.
            t += 2.0f * pf::Time::deltaTime();
            PlayTick();
            co_await pf::WaitSeconds{0.06f};
        }
    } else if (cashText) {
        cashText->SetText(ResultText(theScoreIs));
    }

    const auto& endClip = isPages ? timeEnd : goldEnd;
    // Cuts off ticks that are still sounding before the end clip plays.
    if (goldSource) goldSource->Stop();
    PlayOnce(endClip);
    // The last number of the count-up was made with t below 1 and may fall short, so the exact
    // result is written here.
    if (cashText) cashText->SetText(ResultText(theScoreIs));
    co_await pf::WaitSeconds{1.0f};

    PlayOnce(endClip);
    Show(topScoreText, true);
    if (topScore) topScore->SetText(ResultText(topScoreIs));
    pf::Log::Info("LEADERBOARD SCORE IS: " + std::to_string(topScoreIs));
    // leaderboardIds is indexed by report index, with the story's id first. The best score is
    // submitted rather than this run's, so a weaker run sends the old best again.
    if (reportIndex >= 0 && reportIndex < static_cast<int>(leaderboardIds.size())) {
        if (GooglePlayController::main)
            GooglePlayController::main->AddLeaderboardScore(leaderboardIds[static_cast<std::size_t>(reportIndex)],
                                                            SubmittedScore(topScoreIs, isPages));
    } else {
        pf::Log::Error("No leaderboard for report index " + std::to_string(reportIndex) + "; nothing submitted");
    }
    // Switched on only after its text is set, so the element does not appear with its previous
    // content.
    if (topScore) topScore->object().SetActive(true);
    co_await pf::WaitSeconds{1.0f};

    // Sign-in is checked at this moment; a sign-in that completes later does not bring the button
    // up.
    if (GooglePlayController::main && GooglePlayController::main->signedIn) Show(buttonLeaderboards, true);
    Show(buttonExit, true);
}

// reportIndex and isPages are not listed, as SortReportScore sets them on each run.
void ReportMenu::DescribeFields(pf::FieldTable<ReportMenu>& t) {
    t.Field("lootText", &ReportMenu::lootText);
    t.Field("cashText", &ReportMenu::cashText);
    t.Field("buttonLeaderboards", &ReportMenu::buttonLeaderboards);
    t.Field("buttonExit", &ReportMenu::buttonExit);
    t.Field("topScoreText", &ReportMenu::topScoreText);
    t.Field("topScore", &ReportMenu::topScore);
    t.Field("goldSource", &ReportMenu::goldSource);
    t.Field("goldClips", &ReportMenu::goldClips);
    t.Field("timeClips", &ReportMenu::timeClips);
    t.Field("goldEnd", &ReportMenu::goldEnd);
    t.Field("timeEnd", &ReportMenu::timeEnd);
    t.Field("leaderboardIds", &ReportMenu::leaderboardIds);
}

}  // namespace rv

/*
 * Follows a finished run's result from the ScoreController to the report screen, the local score
 * store and the online leaderboard. The Report fixture builds the screen in code and leaves a
 * score and a game mode index on the ScoreController; the tests then step time and read the
 * labels, the store and the service calls noted by the recorder. Index 0 is the story board,
 * counted in dollars where more is better; the pages boards tested hold seconds, where less is
 * better. One GameMode test covers the step before, in which the end of a pages game fills in the
 * ScoreController.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuTestKit.h"
#include "menus/GameMode.h"
#include "menus/GooglePlayController.h"
#include "menus/ReportMenu.h"
#include "persistence/GPGSIds.h"
#include "persistence/SaveStateLight.h"
#include "persistence/ScoreController.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"

namespace rv {
namespace {

using Call = RecordingOnlineGamesService::Call;

// The report screen as scene 20 authors it, built in code, with a hand-over already made.
struct Report : test::MenuWorld {
    // Initialised after the MenuWorld base, which supplies rt, and before the constructor body
    // writes the hand-over into it.
    ScoreController* scores = &rt.world().CreateObject("Scores").AddComponent<ScoreController>();
    SaveStateLight* store = nullptr;
    ReportMenu* report = nullptr;
    pf::AudioSource* ticks = nullptr;

    // A storedBest of 0 writes no score file. Any other value goes to topScore_base for index 0
    // and to topScore_pages01 for every other index, so it suits boards 0 and 1 alone. The
    // constructor steps no frames itself, which leaves a test room to start a log capture or
    // destroy the ScoreController before the report runs.
    Report(std::int32_t score, std::int32_t index, std::int32_t storedBest = 0, bool signsIn = true) {
        recorder.signInSucceeds = signsIn;
        scores->currentScore = score;
        scores->currentGameModeIndex = index;
        if (storedBest) {  // written before the store is created: it reads the file then
            SaveStateLight seed;
            (index == 0 ? seed.coreGameLightData.topScore_base : seed.coreGameLightData.topScore_pages01) = storedBest;
            seed.SaveGame();
        }
        store = &rt.world().CreateObject("Store").AddComponent<SaveStateLight>();
        pf::SceneObject& o = rt.world().CreateObject("Report");
        report = &o.AddComponent<ReportMenu>();
        ticks = &o.AddComponent<pf::AudioSource>();
        report->goldSource = ticks;
        auto clip = [](const char* name) {
            // The vector's parentheses matter: they make 80 samples of value 100, where braces
            // would make two samples, 80 and 100.
            return std::make_shared<pf::AudioClip>(name, 1, 8000, std::vector<std::int16_t>(80, 100));
        };
        report->goldClips = {clip("gold")};
        report->timeClips = {clip("tick")};
        report->goldEnd = clip("gold end");
        report->timeEnd = clip("time end");
        // The report index picks from this list by position, so the order has to match the boards:
        // 0 is the story, 1 the main hall, up to 4 for the attic. Index 5 is the first one past
        // the end.
        report->leaderboardIds = {GPGSIds::leaderboard_story_mode, GPGSIds::leaderboard_pages_main_hall,
                                  GPGSIds::leaderboard_pages_gardens, GPGSIds::leaderboard_pages_living_quarters,
                                  GPGSIds::leaderboard_pages_attic};
        for (auto* field :
             {&report->lootText, &report->topScoreText, &report->buttonExit, &report->buttonLeaderboards}) {
            // The text "authored" lets a test tell a label the report left alone from one it
            // rewrote, and the two buttons start hidden so that finding them active proves the
            // report showed them.
            pf::SceneObject& label = rt.world().CreateObject("Label", &o);
            label.AddComponent<pf::Text>().SetText("authored");
            if (field == &report->buttonExit || field == &report->buttonLeaderboards) label.SetActive(false);
            *field = &label;
        }
        report->cashText = &rt.world().CreateObject("Cash", &o).AddComponent<pf::Text>();
        report->topScore = &rt.world().CreateObject("Top", &o).AddComponent<pf::Text>();
        rt.world().CreateObject("Online").AddComponent<GooglePlayController>();
    }
    std::string Label(const pf::Ref<pf::SceneObject>& o) { return o->GetComponent<pf::Text>()->text(); }
    // Drops the other kinds of call and keeps the scores in the order they were made.
    std::vector<Call> Scores() {
        std::vector<Call> out;
        for (const Call& c : recorder.calls())
            if (c.kind == Call::Kind::Score) out.push_back(c);
        return out;
    }
};

// Each row: a run's result against a stored best, what the screen shows and what is kept.
TEST(ReportMenu, the_result_and_the_best_show_in_the_board_s_format_and_the_best_is_submitted) {
    // The score and stored best are in the board's own unit, dollars or seconds. The kept value is
    // the best in the store afterwards, and submitted is what the service receives: dollars
    // unchanged, seconds as milliseconds.
    struct Case {
        std::int32_t score, index, stored;
        const char *shown, *best;
        std::int32_t kept;
        const char* board;
        std::int64_t submitted;
    };
    // On board 1 a run of 75 s beats a stored 80, so 75 is kept and 75000 submitted; a run of 90 s
    // does not, so the screen shows 01:30 but 80 stays and 80000 is submitted. A stored 0 means no
    // best yet, or 143 could never replace it. Minutes do not roll over into hours: 3100000 s is
    // 51666 minutes and 40 seconds.
    const Case cases[] = {
        {75, 1, 80, "01:15", "01:15", 75, GPGSIds::leaderboard_pages_main_hall, 75000},
        {90, 1, 80, "01:30", "01:20", 80, GPGSIds::leaderboard_pages_main_hall, 80000},
        {143, 1, 0, "02:23", "02:23", 143, GPGSIds::leaderboard_pages_main_hall, 143000},
        // A stored best beyond 24 days, as a score file may hold: its milliseconds pass 2^31.
        {3100000, 1, 3000000, "51666:40", "50000:00", 3000000, GPGSIds::leaderboard_pages_main_hall, 3000000000LL},
        {1200, 0, 900, "$1200", "$1200", 1200, GPGSIds::leaderboard_story_mode, 1200},
        {0, 0, 0, "$0", "$0", 0, GPGSIds::leaderboard_story_mode, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " on board " + std::to_string(c.index));
        const bool signsIn = c.index != 0;  // the story rows play signed out
        Report r(c.score, c.index, c.stored, signsIn);
        pf::LogCapture log;
        r.Seconds(8.0);
        EXPECT_EQ(r.report->cashText->text(), c.shown);
        EXPECT_EQ(r.report->topScore->text(), c.best);
        const GameDataLight& d = r.store->coreGameLightData;
        EXPECT_EQ(c.index == 0 ? d.topScore_base : d.topScore_pages01, c.kept);
        // Comparing the whole list also catches a second submission. The story rows expect their
        // call although the player is signed out.
        EXPECT_EQ(r.Scores(), (std::vector<Call>{{Call::Kind::Score, c.board, c.submitted}}));
        EXPECT_EQ(r.Label(r.report->lootText), c.index ? "CURRENT TIME" : "authored");
        EXPECT_EQ(r.Label(r.report->topScoreText), c.index ? "YOUR BEST TIME" : "authored");
        EXPECT_TRUE(r.report->buttonExit->activeSelf());
        EXPECT_EQ(r.report->buttonLeaderboards->activeSelf(), signsIn) << "only a signed-in player sees the boards";
        EXPECT_TRUE(log.Contains("LEADERBOARD SCORE IS: "));
        EXPECT_EQ(r.scores->currentScore, 0) << "the hand-over is consumed";
    }
}

TEST(ReportMenu, ten_dollars_show_at_once_and_eleven_count_up_without_passing_the_result) {
    {
        Report r(10, 0);
        r.Seconds(2.1);
        EXPECT_EQ(r.report->cashText->text(), "$10");
    }
    Report r(11, 0);
    r.Seconds(2.0);
    int steps = 0, highest = 0;
    std::string last;
    // Watches frame by frame until the best appears, for 120 frames at most, so a report that
    // stalls fails the checks below instead of hanging the test.
    for (int i = 0; i < 120 && r.report->topScore->text().empty(); ++i) {
        r.Frames(1);
        const std::string now = r.report->cashText->text();
        if (now != last && !now.empty()) {
            ++steps;
            last = now;
            // Skips the dollar sign; the empty text was ruled out above because stoi throws on it.
            const int value = std::stoi(now.substr(1));
            EXPECT_GE(value, highest);
            highest = value;
            EXPECT_LE(value, 11);
        }
    }
    EXPECT_EQ(last, "$11");
    EXPECT_GT(steps, 2) << "the amount counts up";
}

// The list has five entries, so index 5 has no board to submit to. The local best is still kept,
// in the field for that index.
TEST(ReportMenu, a_report_index_past_the_leaderboard_list_submits_nothing_and_says_so) {
    Report r(100, 5);
    pf::LogCapture log;
    r.Seconds(8.0);
    EXPECT_TRUE(r.Scores().empty());
    EXPECT_TRUE(log.ContainsError("No leaderboard for report index 5"));
    EXPECT_EQ(r.store->coreGameLightData.topScore_pages05, 100);
}

TEST(ReportMenu, without_a_hand_over_it_shows_no_dollars_and_the_stored_story_best) {
    Report r(0, 0, 4321);
    // The ScoreController goes before the first 8 seconds are stepped, so the report finds none
    // and has to fall back to a result of 0 on the story board.
    r.rt.world().Destroy(r.scores->object());
    r.Seconds(8.0);
    EXPECT_EQ(r.report->cashText->text(), "$0");
    EXPECT_EQ(r.report->topScore->text(), "$4321");
}

// Map 3 has a board and map 9 has none. The achievement is unlocked once in both cases, so it must
// not depend on the hand-over.
TEST(GameMode, the_eighth_page_hands_the_time_to_the_report_and_a_map_without_a_board_hands_nothing) {
    for (int map : {3, 9}) {
        SCOPED_TRACE("map " + std::to_string(map));
        test::MenuWorld w;
        ScoreController& scores = w.rt.world().CreateObject("Scores").AddComponent<ScoreController>();
        GameMode& mode = w.rt.world().CreateObject("Mode").AddComponent<GameMode>();
        mode.pagesLevelIndex = map;
        pf::LogCapture log;
        mode.EndPagesGame(143);
        EXPECT_EQ(scores.currentScore, map == 3 ? 143 : 0);
        EXPECT_EQ(scores.currentGameModeIndex, map == 3 ? 3 : 0);
        EXPECT_EQ(log.ContainsError("has no scoreboard"), map != 3);
        EXPECT_EQ(w.recorder.CountUnlocks(GPGSIds::achievement_collector), 1);
        EXPECT_EQ(scores.ConsumeGameModeIndex(), map == 3 ? 3 : 0);
        EXPECT_TRUE(log.Contains(map == 3 ? "MODE IS: 3" : "MODE IS: 0"));
    }
}

TEST(ReportMenu, the_submitted_milliseconds_are_reckoned_in_64_bits) {
    // 2147483 s is the last whole second whose milliseconds fit in 32 bits: 2147483000 is below
    // 2147483647, and one second more would pass it. With false the value is returned unscaled.
    EXPECT_EQ(ReportMenu::SubmittedScore(2147483, true), 2147483000LL);
    EXPECT_EQ(ReportMenu::SubmittedScore(2147483647, true), 2147483647000LL);
    EXPECT_EQ(ReportMenu::SubmittedScore(2147483647, false), 2147483647LL);
}

}  // namespace
}  // namespace rv

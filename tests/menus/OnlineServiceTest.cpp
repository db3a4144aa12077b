/*
 * Checks achievements, leaderboards and sign-in at two levels. LocalOnlineGamesService is called
 * directly, with its progress kept in the data folder of the test. GooglePlayController runs
 * against the recorder of the test kit: its request goes to the service, the answer comes back on
 * a later dispatch, and the result ends up in the controller's flag and in the status text of the
 * title. Sign-in depends on time, so these tests step the clock to just before and just after each
 * limit.
 */
#include <gtest/gtest.h>

#include "MenuTestKit.h"
#include "menus/GooglePlayController.h"
#include "menus/MainMenu.h"
#include "menus/OnlineServiceScreen.h"
#include "persistence/GPGSIds.h"
#include "platform/log/Log.h"

namespace rv {
namespace {

using Achievement = OnlineGamesService::Achievement;
using Leaderboard = OnlineGamesService::Leaderboard;

// Copies the list into keep and returns a reference into that copy, so the result outlives a
// temporary list. It holds only until the next call with the same keep, which replaces the
// contents. An id that is not in the list gives a shared default entry.
const Achievement& Find(const std::vector<Achievement>& list, const std::string& id, std::vector<Achievement>& keep) {
    keep = list;
    for (const Achievement& a : keep)
        if (a.id == id) return a;
    static Achievement none;
    return none;
}

TEST(LocalOnlineGamesService, achievements_unlock_and_the_incremental_one_counts_its_four_steps) {
    test::MenuWorld w(true);
    LocalOnlineGamesService& s = *w.local;
    std::vector<Achievement> keep;
    EXPECT_FALSE(Find(s.Achievements(), GPGSIds::achievement_collector, keep).unlocked);
    s.UnlockAchivement(GPGSIds::achievement_collector);
    s.UnlockAchivement(GPGSIds::achievement_collector);  // again: nothing more to do
    EXPECT_TRUE(Find(s.Achievements(), GPGSIds::achievement_collector, keep).unlocked);
    // Runs one step past the goal: the fourth call unlocks, and the fifth must leave the count at
    // 4.
    for (int key = 1; key <= 5; ++key) {
        s.IncrementAchivement(GPGSIds::achievement_keys_to_the_house, 1);
        const Achievement& a = Find(s.Achievements(), GPGSIds::achievement_keys_to_the_house, keep);
        EXPECT_EQ(a.currentSteps, std::min(key, 4));
        EXPECT_EQ(a.unlocked, key >= 4);
    }
    pf::LogCapture log;
    s.UnlockAchivement("achievement_unknown");
    EXPECT_TRUE(log.Contains("no achievement achievement_unknown"));
    // Every achievement of the game is on the screen.
    EXPECT_EQ(s.Achievements().size(), 10u);
}

TEST(LocalOnlineGamesService, each_board_keeps_the_better_entry_times_lowest_and_loot_highest) {
    test::MenuWorld w(true);
    LocalOnlineGamesService& s = *w.local;
    struct Step {
        const char* board;
        std::int64_t submitted, kept;
    };
    // The steps run in order on one service, so each kept value depends on the rows before it. On
    // the gardens board the lower entry wins: 150000 leaves 143000, then 120000 replaces it. On
    // the story board the higher one wins, so 200 and -5 change nothing.
    const Step steps[] = {
        {GPGSIds::leaderboard_pages_gardens, 143000, 143000}, {GPGSIds::leaderboard_pages_gardens, 150000, 143000},
        {GPGSIds::leaderboard_pages_gardens, 120000, 120000}, {GPGSIds::leaderboard_story_mode, 500, 500},
        {GPGSIds::leaderboard_story_mode, 200, 500},          {GPGSIds::leaderboard_story_mode, 48250, 48250},
        {GPGSIds::leaderboard_story_mode, -5, 48250},
    };
    for (const Step& st : steps) {
        s.AddLeaderboardScore(st.board, st.submitted);
        for (const Leaderboard& b : s.Leaderboards())
            if (b.id == st.board) {
                // A better score replaces the old entry instead of adding a second one. The assert
                // also guards the entries[0] below.
                ASSERT_EQ(b.entries.size(), 1u);
                EXPECT_EQ(b.entries[0].score, st.kept) << st.board << " after " << st.submitted;
            }
    }
}

TEST(LocalOnlineGamesService, progress_survives_a_restart_and_a_damaged_file_is_ignored) {
    test::MenuWorld w(true);
    w.local->IncrementAchivement(GPGSIds::achievement_keys_to_the_house, 2);
    w.local->AddLeaderboardScore(GPGSIds::leaderboard_pages_attic, 61000);
    // A second service on the same folder plays the restart. No save was asked for, so each change
    // above must have been written as it was made.
    LocalOnlineGamesService again(w.folder);
    std::vector<Achievement> keep;
    EXPECT_EQ(Find(again.Achievements(), GPGSIds::achievement_keys_to_the_house, keep).currentSteps, 2);
    // Comparing the whole serialized state also covers the attic score, which has no check of its
    // own.
    EXPECT_EQ(again.Serialize(), w.local->Serialize());

    // The second line looks like an unlocked achievement. A loader that only skipped the bad first
    // line would take it in, so the check below proves that the whole file is refused.
    const std::string junk = "not ours\nachievement achievement_collector 1\n";
    w.folder.Write(LocalOnlineGamesService::kFileName,
                   std::span(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()));
    // Must exist before the service below, which reads the file and logs in its constructor.
    pf::LogCapture log;
    LocalOnlineGamesService damaged(w.folder);
    EXPECT_FALSE(Find(damaged.Achievements(), GPGSIds::achievement_collector, keep).unlocked);
    EXPECT_TRUE(log.Contains("not one this game wrote"));
}

TEST(LocalOnlineGamesService, sign_in_answers_on_a_later_dispatch_never_inside_the_call) {
    for (bool fails : {false, true}) {
        test::MenuWorld w(true, fails);
        int answers = 0;
        // Starts as the opposite of the expected answer, so only the callback can make it right.
        bool result = !fails;
        w.local->Authenticate([&](bool ok) { ++answers, result = ok; });
        EXPECT_EQ(answers, 0);
        w.local->DispatchCallbacks(10.0);  // the latency starts now
        EXPECT_EQ(answers, 0);
        // The test kit sets a latency of 0.5 seconds. It counts from the first dispatch at 10.0,
        // so 10.6 is past it.
        w.local->DispatchCallbacks(10.6);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(result, !fails);
    }
}

// The controller and a title screen of its own scene.
struct Title : test::MenuWorld {
    explicit Title(bool answers = true, bool succeeds = true) {
        // The base constructor has already set up the recorder; these values replace its settings
        // before the first frame runs.
        recorder.answersSignIn = answers;
        recorder.signInSucceeds = succeeds;
        rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
        Build();
    }
    // Separate from the constructor so that a test can bring up a second title. It overwrites the
    // three pointers, so keep a copy of the earlier controller if it is still needed.
    void Build() {
        pf::SceneObject& o = rt.world().CreateObject("Title");
        menu = &o.AddComponent<MainMenu>();
        pf::SceneObject& c = rt.world().CreateObject("Online");
        controller = &c.AddComponent<GooglePlayController>();
        controller->handleMainMenu = menu;
        status = &rt.world().CreateObject("Status").AddComponent<pf::Text>();
        menu->googlePlayLoginStatus = status;
    }
    MainMenu* menu = nullptr;
    GooglePlayController* controller = nullptr;
    pf::Text* status = nullptr;
};

TEST(GooglePlayController, signs_in_a_second_after_the_title_shows_and_tells_the_title) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "success" : "failure");
        Title t(true, succeeds);
        // Two frames are a thirtieth of a second, enough for the controller to register itself in
        // main but too early for the request.
        t.Frames(2);
        EXPECT_EQ(GooglePlayController::main.get(), t.controller);
        EXPECT_EQ(t.recorder.signInRequests, 0);
        t.Seconds(1.0);
        EXPECT_EQ(t.recorder.signInRequests, 1);
        // Gives the recorder's answer a dispatch to arrive on.
        t.Frames(2);
        EXPECT_EQ(t.controller->signedIn, succeeds);
        EXPECT_EQ(t.status->text(), succeeds ? "[CONNECTED!]" : "[FAILED TO CONNECT]");
    }
}

TEST(GooglePlayController, a_sign_in_that_never_answers_fails_after_ten_seconds) {
    Title t(false);
    // The request goes out after one second, so about 0.1 seconds of the wait have passed here.
    // 9.8 more make 9.9, still pending; the last 0.2 make 10.1, past the limit of ten.
    t.Seconds(1.1);
    EXPECT_TRUE(t.controller->signInPending());
    t.Seconds(9.8);
    EXPECT_TRUE(t.controller->signInPending());
    EXPECT_EQ(t.status->text(), "[CONNECTING...]");
    t.Seconds(0.2);
    EXPECT_FALSE(t.controller->signInPending());
    EXPECT_FALSE(t.controller->signedIn);
    EXPECT_EQ(t.status->text(), "[FAILED TO CONNECT]");
}

TEST(GooglePlayController, a_later_title_hands_its_screen_to_the_first_controller_which_answers_it) {
    Title t(true, false);
    t.Seconds(1.2);
    GooglePlayController* first = t.controller;
    ASSERT_EQ(GooglePlayController::main.get(), first);
    // Only the title goes; the controller sits on an object of its own and lives on. t.menu must
    // not be used until Build sets it again.
    t.rt.world().Destroy(t.menu->object());  // the title scene is gone
    t.Build();                               // a later visit's title, with its own controller
    t.Frames(2);
    EXPECT_EQ(GooglePlayController::main.get(), first);
    // The second controller has removed itself, so t.controller no longer points to a live one and
    // the checks go through first.
    EXPECT_EQ(t.rt.world().FindComponents<GooglePlayController>().size(), 1u);
    EXPECT_EQ(t.recorder.signInRequests, 1) << "returning to the title does not sign in again";
    t.recorder.signInSucceeds = true;
    // The button's own text, "[CONNECTING]", is set within the call. The automatic sign-in shows
    // "[CONNECTING...]" instead, so the two are not interchangeable in checks.
    t.menu->SignInToGooglePlay();  // the LOGIN button of the new title
    EXPECT_EQ(t.status->text(), "[CONNECTING]");
    t.Frames(2);
    EXPECT_EQ(t.status->text(), "[CONNECTED!]") << "the answer reaches the title on display";
    EXPECT_TRUE(first->signedIn);
}

}  // namespace
}  // namespace rv

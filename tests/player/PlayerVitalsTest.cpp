/*
 * Checks how sanity, fortune, pages and the pages clock change in the player's vitals, and how
 * this shows on the HUD and acts on the Ruveva. Tests mostly call the vitals methods directly and
 * read labels, flags and the monster's position straight afterwards, stepping the world only where
 * time or a tick matters. The fixture has no game mode, so the pages clock and the end of a run
 * are tested in a separate world that adds a game mode and a score controller.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerTestWorld.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "localization/GlobalStringDatabase.h"
#include "menus/GameMode.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/ScoreController.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerVitals.h"

namespace rvtest {
namespace {

using pf::Vec3;

// A player with a HUD and a level whose path controller holds an inactive Ruveva.
class Vitals : public ::testing::Test {
protected:
    void SetUp() override {
        w.Floor();
        hud = w.MakeHud();
        rig = w.MakeRig(Vec3(0.0f));
        pf::World& world = w.rt().world();
        pf::SceneObject& level = world.CreateObject("Level");
        ai = &level.AddComponent<rv::AiController>();
        pf::SceneObject& monster = world.CreateObject("Ruveva");
        monster.SetTag("Monster");
        // Well away from the player at the origin, so being placed in front of the player is a
        // clear change.
        monster.transform().SetPosition(Vec3(10.0f, 0.0f, 10.0f));
        ruveva = &monster.AddComponent<rv::Ruveva>();
        ai->ruveva = pf::Ref<rv::Ruveva>(ruveva);
        // Switched off only after the component is added and referenced; the pointer stays usable
        // while the object is inactive.
        monster.SetActive(false);
        // Lets the first ticks fill the labels, which the first test reads without any call of its
        // own.
        w.Step(2);
    }
    std::string Sanity() const { return hud.sanity->text(); }
    // The generic prompt's text while it is showing, else "".
    std::string Prompt() const { return hud.generic->object().activeInHierarchy() ? hud.generic->text() : ""; }

    // The members below point into this world. The test framework builds a new fixture for each
    // test, so used warnings and drained sanity do not carry over.
    PlayerTestWorld w;
    TestHud hud;
    TestRig rig;
    rv::AiController* ai = nullptr;
    rv::Ruveva* ruveva = nullptr;
};

TEST_F(Vitals, labels_are_filled_on_first_tick_from_the_string_table) {
    EXPECT_EQ(Sanity(), "SANITY: 100%");
    EXPECT_EQ(hud.fortune->text(), "FORTUNE: $0");
}

TEST_F(Vitals, sanity_label_drops_the_fraction) {
    struct Case {
        float sanity;
        const char* label;
    };
    // The fraction is cut towards zero: 54.9 shows 54 where rounding would give 55, and -7.5 shows
    // -7 where rounding down would give -8. The -0.1 case also makes sure that no "-0%" appears.
    for (const Case c : {Case{54.9f, "SANITY: 54%"}, Case{-0.1f, "SANITY: 0%"}, Case{100.0f, "SANITY: 100%"},
                         Case{0.99f, "SANITY: 0%"}, Case{-7.5f, "SANITY: -7%"}}) {
        rig.vitals->UpdateSanity(c.sanity);
        EXPECT_EQ(Sanity(), c.label);
    }
}

TEST_F(Vitals, warnings_at_55_and_20_show_once_each_per_rig) {
    // Starts just above the first threshold, so that taking 2 crosses 55 and lands on 54.
    rig.vitals->UpdateSanity(56.0f);
    rig.vitals->SubtractSanity(2.0f);
    EXPECT_EQ(Sanity(), "SANITY: 54%");
    EXPECT_EQ(Prompt(), "Your sanity is running low!");
    EXPECT_TRUE(rig.vitals->sanityWarningUsed);
    w.Step(110);  // 2 s and a frame: the prompt hides itself
    EXPECT_EQ(Prompt(), "");
    rig.vitals->SubtractSanity(35.0f);  // 19
    EXPECT_EQ(Prompt(), "YOU ARE ALMOST INSANE!");
    // Lets the second prompt expire as well, or the empty check at the end would find its text
    // still showing.
    w.Step(110);
    rig.vitals->GrantSanity(41.0f);  // back to 60: the warnings are not re-armed
    // 60 - 6 = 54 and then 54 - 40 = 14 cross both thresholds again, but the used flags are still
    // set, so no prompt appears.
    rig.vitals->SubtractSanity(6.0f);
    rig.vitals->SubtractSanity(40.0f);
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(Sanity(), "SANITY: 14%");
}

TEST_F(Vitals, a_drain_across_both_thresholds_shows_the_first_warning_and_the_second_next_call) {
    // 100 - 90 = 10 is below both 55 and 20, yet one call shows one warning at most. The second
    // stays unused until the next drain, here down to 9.5.
    rig.vitals->SubtractSanity(90.0f);
    EXPECT_EQ(Prompt(), "Your sanity is running low!");
    EXPECT_FALSE(rig.vitals->sanityAlmostDepletedWarningUsed);
    rig.vitals->SubtractSanity(0.5f);
    EXPECT_EQ(Prompt(), "YOU ARE ALMOST INSANE!");
}

TEST_F(Vitals, grants_stop_at_one_hundred_and_fortune_flashes_its_gain) {
    rig.vitals->UpdateSanity(90.0f);
    // 90 + 30 would be 120; the grant is capped at 100.
    rig.vitals->GrantSanity(30.0f);
    EXPECT_FLOAT_EQ(rig.vitals->currentSanity, 100.0f);
    EXPECT_EQ(Sanity(), "SANITY: 100%");
    rig.vitals->GrantFortune(120);
    EXPECT_EQ(hud.fortune->text(), "FORTUNE: $120");
    EXPECT_EQ(hud.fortuneOffset->text(), "+120");
    EXPECT_FLOAT_EQ(hud.vitals->uiFortuneOffsetAlpha, 1.0f);
    rig.vitals->UpdateFortune(5);  // set outright, no flash
    EXPECT_EQ(hud.fortune->text(), "FORTUNE: $5");
    // The old gain text is still there because UpdateFortune leaves the offset label alone.
    EXPECT_EQ(hud.fortuneOffset->text(), "+120");
}

TEST_F(Vitals, drains_are_ignored_while_protected_frozen_by_an_effigy_or_seized) {
    struct Case {
        const char* name;
        bool protect, effigy, seized;
    };
    // Each case sets all three flags, clearing the one before, so every condition has to block the
    // drain by itself. Sanity stays at 100 throughout, which lets the cases share one rig.
    for (const Case c : {Case{"sanity protect", true, false, false}, Case{"effigy", false, true, false},
                         Case{"seized", false, false, true}}) {
        SCOPED_TRACE(c.name);
        rig.hub->powerupProtectedBySanityProtect = c.protect;
        ruveva->frozenByEffigy = c.effigy;
        rig.hub->beingGrabbedByRuveva = c.seized;
        rig.vitals->SubtractSanity(30.0f);
        EXPECT_FLOAT_EQ(rig.vitals->currentSanity, 100.0f);
    }
}

TEST_F(Vitals, sanity_gone_places_the_ruveva_just_in_front_of_the_player) {
    rig.look->rotX = 90.0f;  // facing +X
    // The look component needs a tick to turn the player object to the new angle, which decides
    // where "in front" is.
    w.Step();
    rig.vitals->UpdateSanity(1.0f);
    // 1 - 1.5 = -0.5, so sanity is used up within this one call.
    rig.vitals->SubtractSanity(1.5f);
    const Vec3 player = rig.player->transform().position();
    const Vec3 monster = ruveva->transform().position();
    EXPECT_NEAR(monster.x, player.x + 0.8f, 1e-3f);
    EXPECT_NEAR(monster.z, player.z, 1e-3f);
    // The height matches the player object, which stands at mid-body, not the feet.
    EXPECT_NEAR(monster.y, player.y, 1e-3f);
    // Every further drain repeats it until the Ruveva has seized the player.
    ruveva->transform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    // Sanity is already below zero, so even this small drain brings the monster back from x = 20.
    rig.vitals->SubtractSanity(0.1f);
    EXPECT_NEAR(ruveva->transform().position().x, player.x + 0.8f, 1e-3f);
}

TEST_F(Vitals, in_pages_mode_the_first_page_releases_the_ruveva_and_each_page_raises_its_pace) {
    struct Page {
        int count;
        float multiplier;
    };
    // CollectPage releases the Ruveva by itself here, with no game mode or running clock in the
    // world.
    rig.vitals->CollectPage();
    EXPECT_TRUE(ruveva->object().activeSelf());
    EXPECT_EQ(hud.pagesCollected->text(), "PAGES: 1/8");
    // The pace grows faster towards the end: by 0.1 for pages 2 and 3, 0.2 for 4 and 5, and 0.4
    // for 6 and 7. The list stops at seven because the eighth page ends the run.
    for (const Page p : {Page{2, 1.1f}, Page{3, 1.2f}, Page{4, 1.4f}, Page{5, 1.6f}, Page{6, 2.0f}, Page{7, 2.4f}}) {
        rig.vitals->CollectPage();
        EXPECT_EQ(rig.vitals->currentPages, p.count);
        EXPECT_FLOAT_EQ(ruveva->speedMultiplier, p.multiplier);
    }
    EXPECT_EQ(hud.pagesCollected->text(), "PAGES: 7/8");
}

TEST(VitalsPages, the_clock_releases_the_ruveva_at_61_seconds_and_the_eighth_page_ends_the_run) {
    PlayerTestWorld w;
    TestHud hud = w.MakeHud();
    TestRig rig = w.MakeRig(Vec3(0.0f));
    pf::World& world = w.rt().world();
    pf::SceneObject& level = world.CreateObject("Level");
    auto& ai = level.AddComponent<rv::AiController>();
    auto& mode = level.AddComponent<rv::GameMode>();
    // Must be set before the first step, since the game mode starts the pages clock on its first
    // tick.
    mode.isPagesMode = true;
    mode.pagesLevelIndex = 3;
    world.CreateObject("Scores").AddComponent<rv::ScoreController>();
    pf::SceneObject& monster = world.CreateObject("Ruveva");
    ai.ruveva = pf::Ref<rv::Ruveva>(&monster.AddComponent<rv::Ruveva>());
    monster.SetActive(false);
    w.Step();  // first ticks: the game mode starts the pages clock
    // Steps until the clock shows the given second and returns the simulated time that took. The
    // limit of 6000 steps, 120 s, makes a stopped clock fail the check instead of hanging the
    // test.
    auto stepUntil = [&](int seconds) {
        int steps = 0;
        while (rig.vitals->currentTime < seconds && steps < 6000) {
            w.Step();
            ++steps;
        }
        return steps * PlayerTestWorld::kStep;
    };
    EXPECT_NEAR(stepUntil(60), 60.0f, 0.5f);
    EXPECT_EQ(hud.pagesTime->text(), "01:00");
    // At 60 the monster is still inactive; the release comes with the next second.
    EXPECT_FALSE(monster.activeSelf());
    EXPECT_NEAR(stepUntil(61), 1.0f, 0.1f);
    EXPECT_TRUE(rig.vitals->setRuvevaActive);
    EXPECT_TRUE(monster.activeSelf());

    // Seized, the clock stands still without ending.
    rig.hub->beingGrabbedByRuveva = true;
    // 100 steps are 2 s, so a running clock would have reached 63.
    w.Step(100);
    EXPECT_EQ(rig.vitals->currentTime, 61);
    rig.hub->beingGrabbedByRuveva = false;
    // The wide tolerance leaves open how much of the interrupted second still counts after the
    // pause.
    EXPECT_NEAR(stepUntil(62), 1.0f, 1.0f);

    for (int i = 0; i < 8; ++i) rig.vitals->CollectPage();
    EXPECT_FALSE(monster.activeSelf());
    EXPECT_FALSE(rig.vitals->pagesGameActive);
    EXPECT_EQ(hud.generic->text(), "YOU SURVIVED!");
    // The score is the clock's reading in seconds when the last page was collected.
    EXPECT_EQ(rv::ScoreController::main->currentScore, 62);
    // The mode index is the pagesLevelIndex given to the game mode above.
    EXPECT_EQ(rv::ScoreController::main->currentGameModeIndex, 3);
    // Another 3 s, enough for a clock that was still running to move past 62.
    w.Step(150);
    EXPECT_EQ(rig.vitals->currentTime, 62);  // the clock has stopped for good
}

TEST_F(Vitals, labels_follow_the_language_of_the_string_table) {
    rv::GlobalStringDatabase::main->currentLanguage = rv::Language::Spanish;
    // The label is rebuilt by this call, which is where the new language shows.
    rig.vitals->UpdateSanity(42.0f);
    EXPECT_EQ(Sanity(), rv::GlobalStringDatabase::main->GetString(51) + "42%");
    // Rules out a table that returns the English text for Spanish, which the comparison above
    // would not notice.
    EXPECT_NE(Sanity(), "SANITY: 42%");
    // MakeHud reuses a table that already exists, so the language is put back for later users. The
    // checks above do not abort on failure, so this line still runs.
    rv::GlobalStringDatabase::main->currentLanguage = rv::Language::English;
}

}  // namespace
}  // namespace rvtest

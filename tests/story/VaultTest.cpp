/*
 * Runs one vault through its cycle of opening, counting down and closing, and checks the door,
 * timer, switched objects, radio and monster on the way. In all tests but the last, putting the
 * player at the doorway starts the cycle; where the player goes next decides how it ends, whether
 * by staying there, reaching the lock spot or being shut inside. Time moves in fixed steps, and
 * the helpers step the world until the vault's phase() reports the stage a test wants to look at.
 * The last test leaves the vault closed and checks just the volumes that set playerInVault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "StoryWorld.h"
#include "hud/UiVitals.h"
#include "levels/LevelController.h"
#include "localization/GlobalStringDatabase.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/audio/AudioTestKit.h"
#include "platform/math/Mathf.h"
#include "player/PlayerController.h"
#include "story/TriggerLockVault.h"
#include "story/TriggerOpenVault.h"
#include "story/TriggerSetInVault.h"
#include "story/UiRadio.h"

namespace rvtest {
namespace {

using pf::Vec3;
using Phase = rv::TriggerOpenVault::Phase;

const Vec3 kDoorway(0.0f, 0.0f, 6.0f);
const Vec3 kInVault(0.0f, 0.0f, 12.0f);
const Vec3 kLockSpot(8.0f, 0.0f, 0.0f);

// A vault level: the door volume, the round door, the lock volume outside and the two in-vault
// volumes, a switched-off Ruveva and the HUD's vault timer.
class Vault : public ::testing::Test {
protected:
    void SetUp() override {
        pf::World& world = s.w().rt().world();
        level = &world.CreateObject("Level").AddComponent<rv::LevelController>();
        // The in-vault volumes write playerInVault on a level with this flag set; the last test
        // clears it to show that they then leave the value alone.
        level->isVaultLevel = true;
        pf::SceneObject& monster = world.CreateObject("Ruveva");
        monster.SetActive(false);
        ruveva = &monster.AddComponent<rv::Ruveva>();
        ai = &world.CreateObject("AI").AddComponent<rv::AiController>();
        ai->ruveva = ruveva;

        timer = &world.CreateObject("Vault Timer", &s.hud.vitals->object()).AddComponent<pf::Text>();
        // Hidden from the start, so Timer() gives an empty string until the vault shows it.
        timer->object().SetActive(false);
        s.hud.vitals->textTimerVault = pf::Ref<pf::Text>(timer);

        door = &world.CreateObject("Vault Door");
        door->transform().SetPosition(Vec3(0.0f, 1.0f, 9.0f));
        contents = &world.CreateObject("Loot");
        // Loot and alarm both start off, so a test can tell which array the vault has acted on:
        // the loot comes on at opening and goes off when the count runs out, which is when the
        // alarm comes on.
        contents->SetActive(false);
        exitLights = &world.CreateObject("Alarm");
        exitLights->SetActive(false);
        vault = &s.Volume<rv::TriggerOpenVault>("Vault", kDoorway + Vec3(0.0f, 1.0f, 0.0f), 81, Vec3(2.0f));
        vault->mainDoor = pf::Ref<pf::SceneObject>(door);
        vault->targetPos = Vec3(-2.0f, 0.0f, 0.0f);
        // A straight line from (0, 0) to (1, 1) adds no easing of its own to the door's movement.
        vault->movementCurve = pf::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        vault->activateOnStart = {pf::Ref<pf::SceneObject>(contents)};
        vault->activateOnExit = {pf::Ref<pf::SceneObject>(exitLights)};
        auto& rumble = vault->object().AddComponent<pf::AudioSource>();
        // A source that played by itself would make the isPlaying check in the first test pass
        // without the vault having started it.
        rumble.playOnAwake = false;
        rumble.clip = pf::test::MakeTone(1.0f);
        vault->movementSound = pf::Ref<pf::AudioSource>(&rumble);

        // Eight units to the side, so going to the lock spot touches neither the doorway nor the
        // in-vault volumes, which lie on x = 0.
        s.Volume<rv::TriggerLockVault>("Lock", kLockSpot + Vec3(0.0f, 1.0f, 0.0f), 82, Vec3(2.0f)).vault =
            pf::Ref<rv::TriggerOpenVault>(vault);
        s.Volume<rv::TriggerSetInVault>("In Vault", kInVault + Vec3(0.0f, 1.0f, 0.0f), 0, Vec3(2.0f)).setTo = true;
        // Centred at z = 6 - 2.5 = 3.5, this lies apart from both the doorway spot at z = 6 and
        // the inner one at z = 12.
        s.Volume<rv::TriggerSetInVault>("Outside", kDoorway + Vec3(0.0f, 1.0f, -2.5f), 0, Vec3(2.0f, 2.0f, 1.0f)).setTo = false;
        s.Step(2);
    }
    // Opens the vault with the player at the door, or inside it, and runs until the door starts to
    // close: each subtitle the radio showed with the vault timer at its first frame.
    // With `talking`, the accomplice is still on about the keys (for 5 s) as the door opens.
    std::map<std::string, std::string> RadioWhileOpen(bool inside, bool talking = false) {
        // The tests look up their expected lines through GlobalStringDatabase::main, so they do it
        // after this call has added the database.
        s.w().rt().world().CreateObject("Strings").AddComponent<rv::GlobalStringDatabase>();
        s.radio->voiceFolder = "no-voices-here";
        vault->openTalk = s.AddTalk({322}, true, 1.0f);
        vault->warningTalk = s.AddTalk({323}, true, 1.0f);
        // Started before the player reaches the doorway, so the radio is already busy when the
        // opening talk comes up, and its 5 s outlast the 2.5 s the door takes.
        if (talking) s.radio->Talk(s.AddTalk({305}, true, 5.0f), nullptr);
        std::map<std::string, std::string> shown;
        s.PlaceAt(kDoorway);
        // The doorway comes first even for a player inside, since arriving there is what starts
        // the vault.
        if (inside) s.PlaceAt(kInVault);
        while (vault->phase() != Phase::Closing) {
            s.Step(1);
            // emplace leaves an existing key alone, so a subtitle that stays up for many frames
            // keeps the timer text of its first one. An empty text means that the timer was not
            // showing yet.
            if (!s.Subtitle().empty()) shown.emplace(s.Subtitle(), Timer());
        }
        return shown;
    }
    // activeInHierarchy takes in the parents too, so text left over in a hidden timer still reads
    // as empty.
    std::string Timer() const { return timer->object().activeInHierarchy() ? timer->text() : ""; }
    // Runs until the vault reaches `phase`; the seconds it took.
    float RunUntil(Phase phase, float limit = 120.0f) {
        float t = 0.0f;
        // The phase is tested before each step, so a vault already there gives 0. Reaching the
        // limit returns about that limit, which then fails a caller's narrow range. The default of
        // 120 s leaves room for a full cycle of 2.5 + 90 + 4 = 96.5 s.
        while (vault->phase() != phase && t < limit) {
            s.Step(1);
            t += PlayerTestWorld::kStep;
        }
        return t;
    }

    // Holds the world that the pointers below point into; SetUp fills them anew for each test.
    StoryWorld s;
    rv::LevelController* level = nullptr;
    rv::Ruveva* ruveva = nullptr;
    rv::AiController* ai = nullptr;
    pf::Text* timer = nullptr;
    pf::SceneObject* door = nullptr;
    pf::SceneObject* contents = nullptr;
    pf::SceneObject* exitLights = nullptr;
    rv::TriggerOpenVault* vault = nullptr;
};

TEST_F(Vault, the_door_opens_over_two_and_a_half_seconds_counts_ninety_and_closes_over_four) {
    s.PlaceAt(kDoorway);
    EXPECT_TRUE(s.rig.hub->isEndgame);
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_TRUE(vault->movementSound->isPlaying());
    const float opening = RunUntil(Phase::Counting);
    EXPECT_NEAR(opening, 2.5f, 0.05f);
    EXPECT_EQ(Timer(), "01:29") << "89 shows as soon as the door is open";
    EXPECT_NEAR(door->transform().localPosition().x, -2.0f, 0.05f) << "nearly at the open position, not snapped";
    // DeltaAngle gives the signed shortest turn, so the comparison with 125 also holds across the
    // 0/360 wrap, and fabs allows 2.5 degrees either way.
    EXPECT_NEAR(std::fabs(pf::Mathf::DeltaAngle(door->transform().localEulerAngles().y, 125.0f)), 0.0f, 2.5f);
    // The half second keeps the reading clear of a change of figure: 44 full seconds after 89
    // first shows, the timer is at 89 - 44 = 45.
    s.Run(44.5f);
    EXPECT_EQ(Timer(), "00:45");
    // RunUntil measures from its own start, so the 44.5 s already run are added back. The figures
    // 89 down to 0 last one second each, which makes 90.
    const float counting = RunUntil(Phase::Closing) + 44.5f;
    EXPECT_NEAR(counting, 90.0f, 0.1f);
    EXPECT_EQ(Timer(), "") << "the timer goes as the door starts to close";
    EXPECT_FALSE(contents->activeSelf());
    EXPECT_TRUE(exitLights->activeSelf());
    const float closing = RunUntil(Phase::Done);
    EXPECT_NEAR(closing, 4.0f, 0.05f);
    EXPECT_NEAR(door->transform().localPosition().x, 0.0f, 0.05f);
    EXPECT_EQ(ruveva->overrideSpeed, 0.0f) << "a player outside is left alone";
    EXPECT_FALSE(ai->forceToTrackPlayer);
}

TEST_F(Vault, the_lock_volume_ends_the_countdown_at_the_end_of_the_second_and_leaves_the_exit_dark) {
    s.PlaceAt(kDoorway);
    RunUntil(Phase::Counting);
    // Stops part of the way through a second, so there is a remainder to wait out. The lock is
    // noted at once, but the timer stays up until that second ends, hence a wait of at most 1 s.
    s.Run(10.5f);
    s.PlaceAt(kLockSpot);
    EXPECT_TRUE(vault->lockCalled);
    EXPECT_NE(Timer(), "");
    const float wait = RunUntil(Phase::Closing);
    EXPECT_LE(wait, 1.0f);
    EXPECT_EQ(Timer(), "");
    EXPECT_TRUE(contents->activeSelf()) << "both arrays stay as they were";
    EXPECT_FALSE(exitLights->activeSelf());
}

TEST_F(Vault, a_player_shut_inside_is_hunted_at_speed_one_hundred) {
    s.PlaceAt(kDoorway);
    s.PlaceAt(kInVault);
    EXPECT_TRUE(level->playerInVault);
    // Nobody goes to the lock spot, so the whole count and the closing pass with the player
    // inside. The first test checks the same two fields with the player outside, where they stay
    // at false and 0.
    RunUntil(Phase::Done);
    EXPECT_TRUE(ai->forceToTrackPlayer);
    EXPECT_EQ(ruveva->overrideSpeed, 100.0f);
}

TEST_F(Vault, the_radio_speaks_as_the_door_opens_and_warns_a_player_inside_at_thirty_seconds) {
    const auto shown = RadioWhileOpen(true);
    const std::string opened = rv::GlobalStringDatabase::main->GetLineString(322);
    const std::string warning = rv::GlobalStringDatabase::main->GetLineString(323);
    // Two entries mean that no other subtitle appeared before the closing. at() throws on a
    // missing key, so a wrong line fails the test as well.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.at(opened), "") << "while the door opens, before the count";
    // The count starts by showing 89, so 00:30 comes 59 s into it.
    EXPECT_EQ(shown.at(warning), "00:30");
}

TEST_F(Vault, the_door_opening_never_cuts_off_what_the_radio_is_still_saying) {
    const auto shown = RadioWhileOpen(true, true);
    EXPECT_EQ(shown.count(rv::GlobalStringDatabase::main->GetLineString(305)), 1u);
    // The opening line is dropped, not put off: it does not turn up later in the count either,
    // long after the 5 s talk has ended.
    EXPECT_EQ(shown.count(rv::GlobalStringDatabase::main->GetLineString(322)), 0u);
    EXPECT_EQ(shown.count(rv::GlobalStringDatabase::main->GetLineString(323)), 1u) << "the warning cuts in";
}

TEST_F(Vault, a_player_outside_the_vault_is_not_told_to_get_out) {
    const auto shown = RadioWhileOpen(false);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.count(rv::GlobalStringDatabase::main->GetLineString(322)), 1u);
}

TEST_F(Vault, the_in_vault_volumes_follow_the_player_and_change_nothing_outside_a_vault_level) {
    s.PlaceAt(kInVault);
    EXPECT_TRUE(level->playerInVault);
    s.PlaceAt(kDoorway - Vec3(0.0f, 0.0f, 2.5f));
    EXPECT_FALSE(level->playerInVault);
    s.PlaceAt(kInVault);
    EXPECT_TRUE(level->playerInVault) << "it fires on every entry";
    level->isVaultLevel = false;
    // Cleared by hand, so that a true at the end could come from nothing but the volume.
    level->playerInVault = false;
    // The volume fires on entry, so the player has to leave it first; otherwise the next placement
    // would be no new entry and the check would prove nothing.
    s.PlaceAt(Vec3(0.0f, 0.0f, -5.0f));
    s.PlaceAt(kInVault);
    EXPECT_FALSE(level->playerInVault);
}

}  // namespace
}  // namespace rvtest

/*
 * Checks how story volumes fire, how their use is recorded in the save, and what the simple
 * actions do. The tests take two routes: moving the player into a volume goes through physics and
 * the single-use bookkeeping, while calling TriggerActivate directly runs the action alone. Where
 * the saved file matters, the live record is emptied before loading, so that whatever is found
 * afterwards came from the file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StoryWorld.h"
#include "hud/UiController.h"
#include "persistence/SaveState.h"
#include "platform/log/Log.h"
#include "story/ActivateOnCollide.h"
#include "story/TriggerSaveGame.h"
#include "story/TriggerText.h"
#include "story/TriggerTurnOnHousePower.h"
#include "story/TriggerTutorialSetText.h"
#include "story/TriggerUnlockScrapbook.h"
#include "story/UiRadio.h"

namespace rvtest {
namespace {

using pf::Vec3;

// Feet positions. A volume of size 2 centred one unit above kInside spans z from 5 to 7, so a
// player at kOutside is well clear of it.
const Vec3 kInside(0.0f, 0.0f, 6.0f);
const Vec3 kOutside(0.0f, 0.0f, 0.0f);

// Counts its firings.
class CountingTrigger : public rv::Trigger {
public:
    int fired = 0;
    void TriggerActivate() override { ++fired; }
};

// Looks at the live record in memory, not at the file; to ask about the file, a test must clear
// coreGameData and load first.
bool Recorded(const rv::SaveState& save, int uid) {
    const auto& used = save.coreGameData.triggersUsed;
    return std::find(used.begin(), used.end(), uid) != used.end();
}

TEST(Trigger, the_players_body_fires_a_single_use_volume_once_and_the_record_keeps_it_silent_after_a_reload) {
    StoryWorld s;
    auto& volume = s.Volume<CountingTrigger>("Volume", kInside + Vec3(0.0f, 1.0f, 0.0f), 41, Vec3(2.0f));
    s.Step(2);
    s.PlaceAt(kInside);
    EXPECT_EQ(volume.fired, 1);
    EXPECT_TRUE(volume.used);
    EXPECT_TRUE(Recorded(*s.save, 41));
    s.PlaceAt(kOutside);
    s.PlaceAt(kInside);
    EXPECT_EQ(volume.fired, 1) << "leaving and re-entering fires nothing";

    // The level entered again from the save: a fresh copy of the volume is spent at once.
    ASSERT_TRUE(s.save->SaveGame());
    // The player steps out before the copy is made, so the next entry happens only after the
    // record has been restored.
    s.PlaceAt(kOutside);
    s.w().rt().world().Destroy(volume.object());
    // The same UID, 41, ties this new object to the use recorded for the old one.
    auto& again = s.Volume<CountingTrigger>("Volume", kInside + Vec3(0.0f, 1.0f, 0.0f), 41, Vec3(2.0f));
    // Without this the 41 still in memory would hide a save that failed to store it.
    s.save->coreGameData = {};
    ASSERT_TRUE(s.save->LoadGame());
    s.save->RestoreLevelState();
    s.Step(2);
    s.PlaceAt(kInside);
    EXPECT_TRUE(again.used);
    EXPECT_EQ(again.fired, 0);
}

TEST(Trigger, other_bodies_never_fire_and_a_reusable_volume_fires_on_every_entry_without_a_record) {
    StoryWorld s;
    auto& reusable = s.Volume<CountingTrigger>("Reusable", kInside + Vec3(0.0f, 1.0f, 0.0f), 42, Vec3(2.0f));
    reusable.singleUse = false;
    // Shares the other volume's place, so each visit enters both and only detectCollision can
    // explain the different counts.
    auto& deaf = s.Volume<CountingTrigger>("Deaf", kInside + Vec3(0.0f, 1.0f, 0.0f), 43, Vec3(2.0f));
    deaf.detectCollision = false;
    // Stands inside both volumes while the player is still outside, so any firing counted here
    // would be the monster's.
    s.w().Box("Monster", kInside + Vec3(0.0f, 1.0f, 0.3f), Vec3(0.5f), "Monster");
    s.Step(3);
    EXPECT_EQ(reusable.fired, 0) << "the Ruveva does not fire volumes";
    for (int i = 0; i < 3; ++i) {
        s.PlaceAt(kInside);
        s.PlaceAt(kOutside);
    }
    EXPECT_EQ(reusable.fired, 3);
    EXPECT_FALSE(Recorded(*s.save, 42));
    EXPECT_EQ(deaf.fired, 0);
    // A direct call (a lever's) runs the action without spending or recording the volume.
    auto& direct = s.Volume<CountingTrigger>("Direct", Vec3(20.0f, 1.0f, 0.0f), 44);
    direct.TriggerActivate();
    EXPECT_EQ(direct.fired, 1);
    EXPECT_FALSE(direct.used);
    EXPECT_FALSE(Recorded(*s.save, 44));
    // Spends the volume without recording it, so used and the save's record are separate things.
    direct.DisableTrigger();
    EXPECT_TRUE(direct.used);
    EXPECT_FALSE(Recorded(*s.save, 44));
}

TEST(Trigger, a_save_volume_writes_the_save_before_its_own_use_is_recorded) {
    StoryWorld s;
    s.Volume<rv::TriggerSaveGame>("Save Here", kInside + Vec3(0.0f, 1.0f, 0.0f), 45, Vec3(2.0f));
    s.Step(2);
    s.PlaceAt(kInside);
    ASSERT_TRUE(s.SaveFileExists());
    EXPECT_TRUE(Recorded(*s.save, 45)) << "the live record has it";
    // Both checks ask for the same id: the live record holds 45 because it is added after the
    // action, and the reloaded one lacks it because the action had already written the file.
    s.save->coreGameData = {};
    ASSERT_TRUE(s.save->LoadGame());
    EXPECT_FALSE(Recorded(*s.save, 45)) << "the file written by the action does not";
}

TEST(Trigger, the_simple_actions_prompt_teach_unlock_and_light_the_house) {
    StoryWorld s;
    // Must exist before the action runs in order to catch the error it logs.
    pf::LogCapture log;
    auto& text = s.Volume<rv::TriggerText>("Text", Vec3(0.0f), 46);
    text.messageIndex = 213;
    text.TriggerActivate();
    EXPECT_EQ(s.Prompt(), "Use Tape Recorders to save your game...");
    EXPECT_TRUE(log.ContainsError("HEY, THIS NEEDS TO BE CHECKED FOR TRANSLATION!!!!!!"));
    // Slightly longer than the 1.5 s display time, so the prompt has gone by the check.
    s.Run(1.6f);
    EXPECT_EQ(s.Prompt(), "") << "shown for its 1.5 s";

    auto& tutorial = s.Volume<rv::TriggerTutorialSetText>("Tutorial", Vec3(0.0f), 47);
    tutorial.setText = "Tap the lever...";
    tutorial.prompt = rv::TutorialPrompt::Interact;
    tutorial.TriggerActivate();
    EXPECT_EQ(s.hud.tutorial->text(), "Tap the lever...");
    EXPECT_EQ(s.hud.ui->currentTutorialPrompt, rv::TutorialPrompt::Interact);

    struct Case {
        int page, entry;
        bool unlocks;
    };
    // The cases sit on the edges: page 7 and entry 9 still unlock, while page 8, entry 10 and -1
    // are refused. Pages count from 0, so page 7 is stored in scrapbookUnlockedPage8.
    for (const Case& c : {Case{0, 4, true}, Case{7, 9, true}, Case{-1, 2, false}, Case{8, 0, false},
                          Case{2, 10, false}, Case{3, -1, false}}) {
        // Emptied for every case, so an unlock from the case before is not counted again.
        s.save->coreGameData = {};
        auto& unlock = s.Volume<rv::TriggerUnlockScrapbook>("Scrapbook", Vec3(0.0f), 48);
        unlock.unlockScrapbookPage = c.page;
        unlock.unlockScrapbookObject = c.entry;
        unlock.TriggerActivate();
        const rv::GameData& d = s.save->coreGameData;
        const int set = std::count(d.scrapbookUnlockedPage1.begin(), d.scrapbookUnlockedPage1.end(), 1) +
                        std::count(d.scrapbookUnlockedPage8.begin(), d.scrapbookUnlockedPage8.end(), 1);
        EXPECT_EQ(set, c.unlocks ? 1 : 0) << "page " << c.page << " entry " << c.entry;
        if (c.page == 7) {
            EXPECT_EQ(d.scrapbookUnlockedPage8[9], 1);
        }
    }

    pf::SceneObject& lamp = s.w().rt().world().CreateObject("Lamp");
    lamp.SetActive(false);
    // Added first to get index 0, the conversation that the house power action starts.
    const int talk = s.AddTalk({301});
    ASSERT_EQ(talk, 0) << "the power talk is conversation 0";
    auto& power = s.Volume<rv::TriggerTurnOnHousePower>("Fuse", Vec3(0.0f), 49);
    // The second reference is empty on purpose: the action has to pass over it and still light the
    // lamp.
    power.lightUpHouse = {pf::Ref<pf::SceneObject>(&lamp), pf::Ref<pf::SceneObject>()};
    power.TriggerActivate();
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_EQ(s.radio->runningConversations(), 1);
}

TEST(ActivateOnCollide, the_player_switches_its_objects_on_once_and_it_may_remove_itself) {
    StoryWorld s;
    pf::SceneObject& shown = s.w().rt().world().CreateObject("Shown");
    shown.SetActive(false);
    // Built by hand because Volume would give it the Trigger tag; this component works on an
    // untagged box without a UID.
    pf::SceneObject& o = s.w().Box("Reveal", kInside + Vec3(0.0f, 1.0f, 0.0f), Vec3(2.0f), "Untagged");
    o.GetComponent<pf::BoxCollider>()->isTrigger = true;
    auto& reveal = o.AddComponent<rv::ActivateOnCollide>();
    reveal.activateOnHit = {pf::Ref<pf::SceneObject>(&shown)};
    reveal.destroyPost = true;
    // Once the object is destroyed, o and reveal dangle. The handle turns false instead, so it is
    // the one thing that may still be asked.
    pf::Ref<pf::SceneObject> handle(&o);
    s.Step(2);
    s.PlaceAt(kInside);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(handle) << "destroyed after firing";
}

}  // namespace
}  // namespace rvtest

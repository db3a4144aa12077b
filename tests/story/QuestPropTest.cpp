/*
 * Taps quest objects, lets simulated time pass and checks what changed in the inventory, the
 * prompts, the save record, the radio and the Ruveva. A test builds its props through the fixture,
 * wires their references by hand, usually steps the world once and then calls TouchInteractive in
 * place of a player's tap. Effects that take time are read after Run, so the order of taps, runs
 * and checks matters. Several tests end by passing a recorded value to SetState on a fresh prop,
 * as a reload would, and expect the finished result straight away. The online service is
 * process-wide, so the fixture swaps it in and out around the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "StoryWorld.h"
#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "menus/GooglePlayController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/GPGSIds.h"
#include "persistence/RecordingOnlineGamesService.h"
#include "persistence/SaveState.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestKit.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"
#include "story/UiRadio.h"
#include "world/InteractiveEndgameDoor.h"
#include "world/InteractiveQuestDigGrave.h"
#include "world/InteractiveQuestExplosiveWall.h"
#include "world/InteractiveQuestGardenWorkbench.h"
#include "world/InteractiveQuestKeyPlacement.h"
#include "world/InteractiveQuestTurnSword.h"
#include "world/InteractiveQuestValve.h"
#include "world/InteractiveQuestWindowBreak.h"
#include "world/QuestSwordBookcase.h"

namespace rvtest {
namespace {

using pf::Vec3;

// The quest props stand in a level with a switched-off Ruveva, a scene table holding the levels
// they lead to, and a recording online service.
class Quest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::World& world = s.w().rt().world();
        pf::SceneObject& monster = world.CreateObject("Ruveva");
        // Off before the component is added, so that a test can later tell from activeSelf alone
        // that a prop has woken the Ruveva.
        monster.SetActive(false);
        ruveva = &monster.AddComponent<rv::Ruveva>();
        ai = &world.CreateObject("AI").AddComponent<rv::AiController>();
        ai->ruveva = ruveva;
        // SetCurrent returns the service it replaces. It is kept because TearDown must put it
        // back: the one installed here is a member of the fixture and dies with it.
        previousService_ = rv::OnlineGamesService::SetCurrent(&service);
        world.CreateObject("Service").AddComponent<rv::GooglePlayController>();
        // The process id keeps test processes that run side by side from writing into, or
        // deleting, each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("rv-quest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The number before the dash is the level index the tests ask for: 3 for the window and 14
        // for the exit door. An empty object list is enough, since those tests stop at the request
        // and never step on into the level.
        for (const char* file : {"3-attic.json", "14-ending.json"}) std::ofstream(folder_ / file) << R"({"objects": []})";
        s.w().rt().scenes().ScanFolder(folder_);
        s.Step(1);
    }
    void TearDown() override {
        // Must happen here and not later: fixture members are destroyed after TearDown, and the
        // global pointer would then refer to a dead service.
        rv::OnlineGamesService::SetCurrent(previousService_);
        // With an error code the removal reports failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Builds a tappable box and puts a T on it. The depth follows from the uid, so props with
    // different uids stand apart: 101 is placed at z = 121. The UID is added before the T, so the
    // id is already on the object when the T arrives. The world owns the result, and the reference
    // holds only as long as the object lives.
    template <class T>
    T& Prop(const std::string& name, int uid) {
        pf::SceneObject& o = s.w().Box(name, Vec3(0.0f, 1.0f, 20.0f + static_cast<float>(uid)), Vec3(0.5f), "Interactive");
        o.AddComponent<rv::UID>().id = uid;
        return o.AddComponent<T>();
    }
    // A bare object whose active state is all that matters, for the references a prop is meant to
    // switch on or off.
    pf::SceneObject& Thing(const std::string& name, bool active) {
        pf::SceneObject& o = s.w().rt().world().CreateObject(name);
        o.SetActive(active);
        return o;
    }
    // The save keeps uids and states in two parallel lists, matched by index. Returns -1 when the
    // uid is not listed, which differs from a recorded 0: a sword turned full circle records 0,
    // while the workbench records nothing and reads -1.
    int Recorded(int uid) const {
        const rv::GameData& d = s.save->coreGameData;
        for (std::size_t i = 0; i < d.interactiveUID.size(); ++i)
            if (d.interactiveUID[i] == uid) return d.interactiveState[i];
        return -1;
    }
    bool Has(const std::string& name) const { return s.inventory->TryFindItem(name) != nullptr; }
    // Compares only the id, so a recorded call of whatever kind counts as long as it carries that
    // id.
    bool Unlocked(const std::string& id) const {
        return std::any_of(service.calls().begin(), service.calls().end(), [&](const auto& c) { return c.id == id; });
    }

    StoryWorld s;
    // Both point at components the world in s owns, so they are valid only while s lives.
    rv::Ruveva* ruveva = nullptr;
    rv::AiController* ai = nullptr;
    // Declared after s and therefore destroyed before it, so by the time the world goes down the
    // old service has to be current again.
    rv::RecordingOnlineGamesService service;

private:
    rv::OnlineGamesService* previousService_ = nullptr;
    std::filesystem::path folder_;
};

TEST_F(Quest, the_workbench_repairs_the_broken_shovel_into_a_stored_shovel) {
    auto& bench = Prop<rv::InteractiveQuestGardenWorkbench>("Workbench", 101);
    // The repaired shovel is a real item already in the level with a uid of its own, so that
    // handing it over can be checked twice: its object goes inactive and 102 joins the items
    // picked up.
    pf::SceneObject& shovelObject = s.w().Box("Shovel", Vec3(3.0f, 1.0f, 3.0f), Vec3(0.3f), "Item");
    shovelObject.AddComponent<rv::UID>().id = 102;
    auto& shovel = shovelObject.AddComponent<rv::Item>();
    shovel.itemName = "Shovel";
    bench.giveOnUse = pf::Ref<rv::Item>(&shovel);
    s.Step(1);
    bench.TouchInteractive();
    EXPECT_EQ(s.Prompt(), "I have nothing to repair...");
    // A refused tap must leave the bench free, or the player could not come back with the broken
    // shovel.
    EXPECT_FALSE(bench.interactiveInUse);
    EXPECT_FALSE(Has("Shovel"));

    s.GiveItem("Broken Shovel");
    bench.TouchInteractive();
    EXPECT_EQ(s.Prompt(), "Shovel Repaired");
    EXPECT_FALSE(Has("Broken Shovel"));
    EXPECT_TRUE(Has("Shovel"));
    EXPECT_FALSE(shovelObject.activeSelf()) << "stored with the player, so it leaves the level with them";
    const auto& picked = s.save->coreGameData.itemsPickedUp;
    EXPECT_NE(std::find(picked.begin(), picked.end(), 102), picked.end());
    // The test sets no unlock fields, so this entry has to come from the repair itself.
    EXPECT_EQ(s.save->coreGameData.scrapbookUnlockedPage2[2], 1);
    EXPECT_TRUE(bench.interactiveInUse);
    EXPECT_EQ(Recorded(101), -1) << "the bench records nothing";
}

TEST_F(Quest, the_grave_is_dug_with_the_shovel_kept_and_the_ruveva_hunts_and_a_restored_grave_stays_quiet) {
    auto& grave = Prop<rv::InteractiveQuestDigGrave>("Grave", 103);
    pf::SceneObject& mound = Thing("Mound", true);
    pf::SceneObject& find = Thing("Find", false);
    grave.clearOnDig = pf::Ref<pf::SceneObject>(&mound);
    grave.revealItem = pf::Ref<pf::SceneObject>(&find);
    s.Step(1);
    grave.TouchInteractive();
    EXPECT_EQ(s.Prompt(), "I need something to dig with...");
    EXPECT_FALSE(grave.interactiveInUse);

    s.GiveItem("Shovel");
    grave.TouchInteractive();
    EXPECT_EQ(s.Prompt(), "Digging hole...");
    EXPECT_FALSE(mound.activeSelf());
    EXPECT_TRUE(find.activeSelf());
    EXPECT_FALSE(grave.GetComponent<pf::BoxCollider>()->enabled());
    EXPECT_TRUE(ai->forceToTrackPlayer);
    EXPECT_TRUE(Has("Shovel"));
    // The same value goes into SetState below, which ties what a dug grave records to what a
    // restored one understands.
    EXPECT_EQ(Recorded(103), 1);
    EXPECT_EQ(s.save->coreGameData.scrapbookUnlockedPage2[3], 1);

    // The dig above set this flag. Unless it is cleared, the check on the restored grave would
    // read the old true.
    ai->forceToTrackPlayer = false;
    auto& again = Prop<rv::InteractiveQuestDigGrave>("Grave Again", 104);
    pf::SceneObject& mound2 = Thing("Mound 2", true);
    // revealItem is left empty on this grave, so restoring also has to cope with a reference that
    // was never wired.
    again.clearOnDig = pf::Ref<pf::SceneObject>(&mound2);
    again.SetState(1);
    EXPECT_FALSE(mound2.activeSelf());
    EXPECT_FALSE(again.GetComponent<pf::BoxCollider>()->enabled());
    EXPECT_FALSE(ai->forceToTrackPlayer);
    EXPECT_EQ(s.Prompt(), "Digging hole...") << "no new prompt";
}

TEST_F(Quest, the_wall_needs_dynamite_and_a_lighter_and_blows_eight_seconds_after_the_tap) {
    // The incomplete sets of tools. Without dynamite the prompt asks for something to break the
    // wall even when the lighter is there, so the missing lighter is mentioned only once the
    // dynamite is in hand.
    struct Case {
        bool dynamite, lighter;
        const char* prompt;
    };
    for (const Case& c : {Case{true, false, "I need a lighter..."}, Case{false, false, "I need something to break this..."},
                          Case{false, true, "I need something to break this..."}}) {
        // The cases share one world and one inventory. The dynamite left over from the first case
        // would otherwise give the second case the wrong prompt.
        for (auto& slot : s.inventory->items) slot.reset();
        // Walls from earlier passes stay in the world at the same spot with the same uid. That
        // does not matter here, because the tap goes straight to the component of the current
        // pass.
        auto& wall = Prop<rv::InteractiveQuestExplosiveWall>("Wall", 0);
        s.Step(1);
        if (c.dynamite) s.GiveItem("Dynamite");
        if (c.lighter) s.GiveItem("Lighter");
        wall.TouchInteractive();
        EXPECT_EQ(s.Prompt(), c.prompt);
        EXPECT_EQ(Has("Dynamite"), c.dynamite) << "nothing is used up";
        EXPECT_FALSE(wall.interactiveInUse);
    }
    // The last case leaves its lighter behind, so the full run starts again from empty slots.
    for (auto& slot : s.inventory->items) slot.reset();

    auto& wall = Prop<rv::InteractiveQuestExplosiveWall>("Wall", 105);
    pf::SceneObject& bricks = Thing("Bricks", true);
    pf::SceneObject& charge = Thing("Charge", false);
    pf::SceneObject& camera = Thing("Cinematic", false);
    pf::SceneObject& flash = Thing("Flash", false);
    pf::SceneObject& fx = Thing("Fx", false);
    wall.wallToRemove = pf::Ref<pf::SceneObject>(&bricks);
    wall.dynamiteObject = pf::Ref<pf::SceneObject>(&charge);
    wall.cinematicObject = pf::Ref<pf::SceneObject>(&camera);
    wall.explosionLight = pf::Ref<pf::SceneObject>(&flash);
    wall.fxExplosion = pf::Ref<pf::SceneObject>(&fx);
    s.GiveItem("Dynamite");
    s.GiveItem("Lighter");
    s.Step(1);
    wall.TouchInteractive();
    EXPECT_FALSE(Has("Dynamite")) << "used up at the tap";
    EXPECT_TRUE(Has("Lighter"));
    EXPECT_TRUE(charge.activeSelf());
    EXPECT_TRUE(camera.activeSelf());
    EXPECT_EQ(s.Prompt(), "Dynamite planted!");
    // Recorded at the tap, while the bricks still stand. A game saved during the countdown
    // therefore comes back with the wall gone, as the restored wall below shows for the same 5.
    EXPECT_EQ(Recorded(105), 5);
    // Just short of the eight seconds. The next 0.3 s brings the total to 8.2 s, so both checks
    // keep a margin of several frames around the blast.
    s.Run(7.9f);
    EXPECT_TRUE(bricks.activeSelf());
    s.Run(0.3f);
    EXPECT_FALSE(bricks.activeSelf()) << "gone 8.1 s after the tap";
    EXPECT_TRUE(fx.activeSelf());
    EXPECT_FALSE(charge.activeSelf());
    EXPECT_FALSE(flash.activeSelf());
    // The blast alone does not start the hunt. It begins by the time the cinematic is over,
    // checked at 8.2 + 7.2 = 15.4 s.
    EXPECT_FALSE(ai->forceToTrackPlayer);
    s.Run(7.2f);
    EXPECT_FALSE(camera.activeSelf());
    EXPECT_TRUE(ai->forceToTrackPlayer);

    // Only the bricks are wired here. Restoring must work with the charge, camera, light and
    // effect references left empty, and must take the wall away without a countdown.
    auto& restored = Prop<rv::InteractiveQuestExplosiveWall>("Wall Again", 106);
    pf::SceneObject& bricks2 = Thing("Bricks 2", true);
    restored.wallToRemove = pf::Ref<pf::SceneObject>(&bricks2);
    restored.SetState(5);
    EXPECT_FALSE(bricks2.activeSelf());
    EXPECT_FALSE(restored.GetComponent<pf::BoxCollider>()->enabled());
}

TEST_F(Quest, the_valve_drains_the_water_wakes_the_ruveva_and_saves_and_a_restored_valve_stands_fitted) {
    auto& valve = Prop<rv::InteractiveQuestValve>("Pipe", 107);
    pf::SceneObject& wheel = Thing("Wheel", false);
    pf::SceneObject& water = Thing("Water", true);
    pf::SceneObject& blocker = Thing("Blocker", true);
    pf::SceneObject& tutorial = Thing("Camera Tutorial", false);
    s.hud.ui->uiTutorialCamera = pf::Ref<pf::SceneObject>(&tutorial);
    valve.valveObject = pf::Ref<pf::SceneObject>(&wheel);
    valve.waterDisplay = pf::Ref<pf::SceneObject>(&water);
    // The second entry is empty on purpose: the tap has to remove the real blocker without
    // tripping over a hole in the list.
    valve.blockers = {pf::Ref<pf::SceneObject>(&blocker), pf::Ref<pf::SceneObject>()};
    // A handle taken in advance, because it turns false once its object is destroyed, while the
    // plain reference could no longer be used at all.
    pf::Ref<pf::SceneObject> blockerHandle(&blocker);
    s.Step(1);
    valve.TouchInteractive();
    EXPECT_FALSE(valve.interactiveInUse) << "no valve: nothing happens";
    EXPECT_EQ(s.Prompt(), "");

    auto& sound = valve.object().AddComponent<pf::AudioSource>();
    // Keeps the source from starting by itself, so the one-shots counted after the tap are the
    // valve's own.
    sound.playOnAwake = false;
    valve.audioSource = pf::Ref<pf::AudioSource>(&sound);
    valve.valveTurnSound = pf::test::MakeTone(0.5f);
    valve.drainSound = pf::test::MakeTone(1.5f);
    s.GiveItem("Valve");
    valve.TouchInteractive();
    EXPECT_FALSE(Has("Valve"));
    EXPECT_TRUE(wheel.activeSelf());
    EXPECT_EQ(Recorded(107), 2);
    EXPECT_EQ(sound.playingOneShots(), 2) << "the valve's squeal and the water running away";
    // The blocker is destroyed rather than switched off, and the handle is read after a frame has
    // passed so that the removal has taken effect.
    s.Step(1);
    EXPECT_FALSE(blockerHandle);
    s.Run(1.05f);
    EXPECT_NEAR(water.transform().localPosition().y, -8.0f, 0.1f) << "the water sinks 3.71 m in a second";
    // The tap starts a timed chain, probed at three points. After about 1.05 s the water is down
    // and the Ruveva still sleeps, after 2.55 s she is awake but nothing is saved, and after 4.55
    // s the tutorial shows and the save file exists.
    EXPECT_FALSE(ruveva->object().activeSelf());
    s.Run(1.5f);
    EXPECT_TRUE(ruveva->object().activeSelf());
    EXPECT_FALSE(s.SaveFileExists());
    s.Run(2.0f);
    EXPECT_TRUE(tutorial.activeSelf());
    EXPECT_TRUE(s.SaveFileExists());

    // Puts the Ruveva back to sleep, so that finding her awake below proves the restored valve
    // woke her.
    ai->DisableRuveva();
    auto& restored = Prop<rv::InteractiveQuestValve>("Pipe Again", 108);
    pf::SceneObject& water2 = Thing("Water 2", true);
    pf::SceneObject& wheel2 = Thing("Wheel 2", false);
    restored.waterDisplay = pf::Ref<pf::SceneObject>(&water2);
    restored.valveObject = pf::Ref<pf::SceneObject>(&wheel2);
    restored.SetState(2);
    EXPECT_TRUE(restored.interactiveInUse);
    // A restored valve switches the water off at once, where the tapped one let it sink first.
    EXPECT_FALSE(water2.activeSelf());
    EXPECT_TRUE(wheel2.activeSelf());
    EXPECT_TRUE(ruveva->object().activeSelf());
}

TEST_F(Quest, each_key_placed_talks_on_the_radio_and_the_fourth_opens_the_vault_entrance) {
    // Conversations 10..13 say which key it was.
    while (s.radio->chunks.size() < 14) s.AddTalk({}, false);
    // The list was first grown to 14 entries so that indexes 10 to 13 exist. Conversation 10 + i
    // speaks text 301 + i, so 13 speaks 304.
    for (int i = 0; i < 4; ++i) s.radio->chunks[static_cast<std::size_t>(10 + i)] = {{}, 0, 0, 0, 0, true, {301 + i}};
    pf::SceneObject& entrance = Thing("Vault Entrance", false);
    pf::SceneObject& fake = Thing("False Entrance", true);
    const char* keys[] = {"Skull Key", "Book Key", "Sun Key", "Pillar Key"};
    std::vector<rv::InteractiveQuestKeyPlacement*> slots;
    for (int i = 0; i < 4; ++i) {
        auto& slot = Prop<rv::InteractiveQuestKeyPlacement>(keys[i], 110 + i);
        slot.requiredKey = keys[i];
        slot.vaultEntrance = pf::Ref<pf::SceneObject>(&entrance);
        slot.falseVaultEntrance = pf::Ref<pf::SceneObject>(&fake);
        slot.hologramObject = pf::Ref<pf::SceneObject>(&Thing("Hologram", true));
        // Starts at half size because placing the key has to bring the slot to full scale, which
        // is read back as 1.0 below.
        slot.transform().SetLocalScale(Vec3(0.5f));
        slots.push_back(&slot);
    }
    // Runs only after all four slots exist, since each one is given the whole set, itself
    // included.
    for (auto* slot : slots)
        for (auto* other : slots) slot->allPlacements.push_back(pf::Ref<rv::InteractiveQuestKeyPlacement>(other));
    // Pages count from zero here, while the save's fields count from one: page 4, object 1 ends up
    // in scrapbookUnlockedPage5[1].
    slots[0]->unlockScrapbookPage = 4;
    slots[0]->unlockScrapbookObject = 1;
    s.Step(1);

    slots[2]->TouchInteractive();
    EXPECT_FALSE(slots[2]->interactiveInUse) << "without its key the slot stays usable";
    EXPECT_FALSE(slots[2]->HasKey());
    const char* lines[] = {"Great, the house security feed is loading up on my system.", "Now find a way into the house...",
                           "There is a large door at the end of this chamber.",
                           "Once you open it, you will have 90 seconds to grab as much loot as you can."};
    // The keys go in backwards, yet the lines come in their usual order: the Pillar Key in slot 3
    // is placed first and brings the first line. What is said depends on how many keys are placed,
    // not on which slot was filled.
    for (int i = 0; i < 4; ++i) {
        s.GiveItem(keys[3 - i]);
        slots[static_cast<std::size_t>(3 - i)]->TouchInteractive();
        // Long enough for the new line to appear but not for the talk to end, so each further key
        // cuts in on the one before.
        s.Run(0.1f);
        EXPECT_EQ(s.Subtitle(), lines[i]) << "key " << i + 1;
        EXPECT_EQ(entrance.activeSelf(), i == 3);
    }
    EXPECT_FALSE(fake.activeSelf());
    EXPECT_EQ(slots[0]->transform().localScale().x, 1.0f);
    EXPECT_EQ(Recorded(110), 1);
    EXPECT_EQ(s.save->coreGameData.scrapbookUnlockedPage5[1], 1);

    // A reload: four restored slots open the entrance again without a word.
    s.Run(10.0f);
    entrance.SetActive(false);
    // Cleared on all slots before the first SetState. Otherwise that first call could already find
    // the other three placed and open the entrance too early.
    for (auto* slot : slots) slot->placed = false;
    for (auto* slot : slots) slot->SetState(1);
    EXPECT_TRUE(entrance.activeSelf());
    // The ten seconds above let the last talk run out, so a subtitle here could only come from the
    // restored slots.
    s.Run(0.2f);
    EXPECT_EQ(s.Subtitle(), "");
}

TEST_F(Quest, swords_reading_180_0_0_180_sink_the_bookcase_once_and_their_angles_come_back_after_a_reload) {
    pf::SceneObject& bookcaseObject = s.w().rt().world().CreateObject("Bookcase");
    auto& bookcase = bookcaseObject.AddComponent<rv::QuestSwordBookcase>();
    bookcase.standingPosition = Vec3(5.0f, 0.0f, 5.0f);
    bookcase.sunkPosition = Vec3(5.0f, -3.03f, 5.0f);
    pf::SceneObject& room = Thing("Secret Room", false);
    bookcase.activateAdditional = {pf::Ref<pf::SceneObject>(&room)};
    // Empties the bookcase's sequence and fills it with four new swords, returned in the same
    // order, so index i is also the place in the answer 180, 0, 0, 180. Blades start at a z turn
    // of 0.
    auto makeSwords = [&](int firstUid) {
        std::vector<rv::InteractiveQuestTurnSword*> swords;
        bookcase.swordSequence.clear();
        for (int i = 0; i < 4; ++i) {
            auto& sword = Prop<rv::InteractiveQuestTurnSword>("Sword", firstUid + i);
            pf::SceneObject& blade = s.w().rt().world().CreateObject("Blade", &sword.object());
            blade.transform().SetEulerAngles(Vec3(270.0f, 0.0f, 0.0f));  // mounted: z turns read as y
            sword.turnObject = pf::Ref<pf::SceneObject>(&blade);
            sword.mainBookcase = pf::Ref<rv::QuestSwordBookcase>(&bookcase);
            bookcase.swordSequence.push_back(pf::Ref<rv::InteractiveQuestTurnSword>(&sword));
            swords.push_back(&sword);
        }
        return swords;
    };
    auto swords = makeSwords(120);
    s.Step(1);
    // One tap is a quarter turn that takes time; 1.1 s lets it finish before the next tap or
    // reading.
    auto turn = [&](int i) {
        swords[static_cast<std::size_t>(i)]->TouchInteractive();
        s.Run(1.1f);
    };
    turn(0);
    // The record holds the angle in degrees, not the number of taps, so it can be handed to
    // SetState as it is.
    EXPECT_EQ(Recorded(120), 90);
    EXPECT_NEAR(swords[0]->GetAngle(), 90.0f, 0.5f);
    turn(0);
    turn(3);
    turn(1);
    EXPECT_FALSE(bookcase.isFinished()) << "180, 90, 0, 90 is not the answer";
    // From 180, 90, 0, 90 this tap brings the last sword to 180. The three taps on sword 1 then
    // take it through 180 and 270 back to 0, which completes 180, 0, 0, 180.
    turn(3);
    turn(1), turn(1), turn(1);
    EXPECT_EQ(Recorded(121), 0) << "a full turn comes back to 0";
    EXPECT_TRUE(bookcase.isFinished());
    s.Run(2.1f);
    EXPECT_NEAR(bookcaseObject.transform().position().y, -3.03f, 0.05f);
    EXPECT_TRUE(room.activeSelf());
    // Sword 2 was never tapped, so it must have been the solved bookcase that took it out of use.
    EXPECT_TRUE(swords[2]->interactiveInUse) << "the swords are done with";

    // The level again: fresh swords and bookcase brought back from the record.
    bookcaseObject.transform().SetPosition(Vec3(5.0f, 0.0f, 5.0f));
    // A new component on the same object starts without the finished state of the first, as after
    // loading the level.
    auto& again = bookcaseObject.AddComponent<rv::QuestSwordBookcase>();
    again.standingPosition = bookcase.standingPosition;
    again.sunkPosition = bookcase.sunkPosition;
    // Both components would move the same object, so the finished one is switched off.
    bookcase.SetEnabled(false);
    auto restored = makeSwords(130);
    // makeSwords wired the new swords to the first bookcase. The sequence is copied across here,
    // and each sword is pointed at the new bookcase in the next step.
    again.swordSequence = bookcase.swordSequence;
    for (auto* sword : restored) sword->mainBookcase = pf::Ref<rv::QuestSwordBookcase>(&again);
    const int angles[] = {180, 0, 0, 180};
    // The angles arrive one at a time and the answer is complete only with the last: after three
    // calls the swords read 180, 0, 0, 0. Restoring therefore has to run the same check as a tap.
    for (int i = 0; i < 4; ++i) restored[static_cast<std::size_t>(i)]->SetState(angles[i]);
    EXPECT_NEAR(restored[0]->GetAngle(), 180.0f, 0.5f);
    EXPECT_TRUE(again.isFinished());
    restored[3]->SetState(180);  // passing the check again starts nothing more
    s.Run(2.1f);
    EXPECT_NEAR(bookcaseObject.transform().position().y, -3.03f, 0.05f);
}

TEST_F(Quest, the_exit_door_waits_for_the_vault_then_grants_the_ending_by_fortune) {
    auto& door = Prop<rv::InteractiveEndgameDoor>("Front Door", 140);
    s.Step(1);
    door.TouchInteractive();
    EXPECT_EQ(s.Prompt(), "I'm not ready to leave yet...");
    // Still usable, since the same door is tapped again once the endgame has begun.
    EXPECT_FALSE(door.interactiveInUse);
    s.Run(2.05f);
    EXPECT_EQ(s.Prompt(), "") << "for 2 s";

    s.rig.hub->isEndgame = true;
    // No fortune at all selects the "not done" achievement; the test with 250 takes the other
    // branch.
    s.rig.vitals->currentFortune = 0;
    door.TouchInteractive();
    EXPECT_TRUE(Unlocked(rv::GPGSIds::achievement_job_not_done));
    EXPECT_FALSE(Unlocked(rv::GPGSIds::achievement_job_done));
    EXPECT_TRUE(s.rig.hub->IsChangingLevel());
    // This level can be requested because SetUp put 14-ending.json into the scene table.
    EXPECT_EQ(s.rig.hub->loadLevelRequested, 14);
    EXPECT_EQ(s.rig.hub->loadLevelRequestedSpawn, 0);
    EXPECT_TRUE(door.interactiveInUse);
}

TEST_F(Quest, the_window_leads_to_its_level_and_a_window_to_nowhere_stays_usable) {
    auto& window = Prop<rv::InteractiveQuestWindowBreak>("Window", 141);
    // No scene has index 77, so the tap must start no level change and leave the window free. The
    // same window is then aimed at 3, which exists, to show that it still works.
    window.loadLevel = 77;
    s.Step(1);
    window.TouchInteractive();
    EXPECT_FALSE(s.rig.hub->IsChangingLevel());
    EXPECT_FALSE(window.interactiveInUse);
    window.loadLevel = 3;
    window.loadLevelSpawn = 2;
    window.TouchInteractive();
    EXPECT_TRUE(s.rig.hub->IsChangingLevel());
    EXPECT_EQ(s.rig.hub->loadLevelRequested, 3);
    EXPECT_EQ(s.rig.hub->loadLevelRequestedSpawn, 2);
}

// Needs a world of its own: the recording service keeps its calls, and a door that has been used
// stays in use, so both endings cannot be read in one run.
TEST_F(Quest, the_job_is_done_with_any_loot) {
    auto& door = Prop<rv::InteractiveEndgameDoor>("Front Door", 142);
    s.Step(1);
    s.rig.hub->isEndgame = true;
    s.rig.vitals->currentFortune = 250;
    door.TouchInteractive();
    EXPECT_TRUE(Unlocked(rv::GPGSIds::achievement_job_done));
    EXPECT_FALSE(Unlocked(rv::GPGSIds::achievement_job_not_done));
}

}  // namespace
}  // namespace rvtest

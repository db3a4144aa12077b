/*
 * Plays powerups in a live test cellar and checks how long each lasts, what it switches on, and
 * what the HUD, the tablet's map and the player's locks show meanwhile. A test builds a Hands rig,
 * starts a powerup either through the hands' UseItem calls or directly with Spawn, then advances
 * the world and reads the state back. Through the hands, the powerup appears about 1.5 s into a
 * sequence of about 3 s; a spawned one counts at once. Running powerups are found by their tag,
 * while the player, the HUD and the Ruveva are reached through static pointers that belong to the
 * current rig's world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Tags.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/Powerup.h"
#include "items/PowerupMotionTracker.h"
#include "items/PowerupSecurityScanner.h"
#include "support/LevelWorld.h"
#include "monster/AiController.h"
#include "platform/object/World.h"
#include "platform/ui/Text.h"
#include "player/PlayerMove.h"
#include "security/UiSecurityTablet.h"
#include "world/InteractiveCloset.h"

namespace rv {
namespace {

using testutil::LevelWorld;

constexpr int kCellar = 94;

// The rig of the test cellar: its hands, its HUD timers, its running powerups.
struct Hands {
    LevelWorld w;
    HudWeaponController* hands = nullptr;

    Hands() {
        // ASSERT_TRUE cannot stand in a constructor, as it returns from the function, so a failed
        // start is only reported and the body goes on.
        EXPECT_TRUE(w.Start(kCellar));
        hands = w.Player().hudWeaponController.get();
        // The scanner and the tracker show the Ruveva on the tablet's map.
        if (!UiController::ui->uiSecurityTablet)
            UiController::ui->uiSecurityTablet =
                pf::Ref<UiSecurityTablet>(&w.rt.world().CreateObject("Tablet").AddComponent<UiSecurityTablet>());
    }
    // Counts by tag alone, without the destroy-pending check that Running makes.
    int RunningPowerups() { return static_cast<int>(w.rt.world().FindAllWithTag(Tags::kPowerup).size()); }
    // Gives the first tagged powerup of this type that is not about to be destroyed, or null. A
    // powerup that has just ended therefore reads as gone even while its object is still in the
    // world.
    Powerup* Running(UseItemType type) {
        for (pf::SceneObject* o : w.rt.world().FindAllWithTag(Tags::kPowerup))
            if (Powerup* p = o->GetComponent<Powerup>(); p && p->type == type && !o->isDestroyPending()) return p;
        return nullptr;
    }
    // A powerup made in code (not through the hands), already counting down.
    template <class T>
    T& Spawn(T& made, int seconds) {
        // Without the tag neither Running nor RunningPowerups would find it.
        made.object().SetTag(Tags::kPowerup);
        made.object().SetParent(&w.Player().object());
        // The length goes in before the activation, so that the countdown runs from it: 10 s reads
        // 8 after 2.05 s.
        made.startTime = seconds;
        made.ActivatePowerup();
        return made;
    }
    // The world owns the new object and its component, so the reference is good only while the rig
    // lives.
    template <class T>
    T& Make(const std::string& name) {
        return w.rt.world().CreateObject(name).AddComponent<T>();
    }
};

// Looked up on each call, since every rig brings a world of its own and a kept reference would
// outlive it.
UiVitals& Vitals() { return *UiController::ui->uiVitals; }
// The scanner and the tracker share this one flag. A plain function fits the effect column of the
// table below.
bool TabletTracks() { return UiController::ui->uiSecurityTablet->trackRuveva; }

// In time from the use: the powerup starts at 1.5 s showing 20, its first step falls due at 2.5 s
// but waits for the hands until 3 s, then shows 19. Nineteen steps later, at 22 s, it shows 0, and
// one second after that, at 23 s, it ends.
TEST(Powerup, an_effigy_locks_the_player_for_3_s_freezes_the_ruveva_from_1_5_s_and_lasts_its_seconds_plus_one) {
    Hands h;
    PlayerController& player = h.w.Player();
    // Opens the inventory, so that the check after the use shows the use closing it.
    UiController::ui->ToggleInventory(false);
    h.hands->UseItem_Effigy();
    EXPECT_FALSE(UiController::ui->inventoryUp);
    EXPECT_TRUE(player.playerMoveComponent->movementLocked);
    EXPECT_TRUE(player.cameraIsAnimating);
    EXPECT_FALSE(UiController::ui->uiControls->activeSelf()) << "the HUD stays hidden while the hands play";
    pf::SceneObject* idle = h.hands->idleHands.get();
    ASSERT_NE(idle, nullptr);

    // Stops just short of the 1.5 s moment; the 0.1 s further down crosses it.
    h.w.Run(1.45);
    EXPECT_FALSE(idle->activeSelf()) << "the empty hand is put away while both hands hold the effigy";
    EXPECT_EQ(h.RunningPowerups(), 0);
    h.w.Run(0.1);
    Powerup* effigy = h.Running(UseItemType::Effigy);
    ASSERT_NE(effigy, nullptr);
    EXPECT_EQ(effigy->object().parent(), &player.object());
    EXPECT_TRUE(AiController::ai->ruveva->frozenByEffigy);
    EXPECT_TRUE(Vitals().timerEffigy->activeSelf());
    EXPECT_EQ(Vitals().textEffigy->text(), "20");

    h.w.Run(1.5);  // 3.05 s: the hands are away
    EXPECT_TRUE(idle->activeSelf()) << "the empty hand is back";
    EXPECT_FALSE(player.playerMoveComponent->movementLocked);
    EXPECT_FALSE(player.cameraIsAnimating);
    EXPECT_TRUE(UiController::ui->uiControls->activeSelf());
    EXPECT_EQ(Vitals().textEffigy->text(), "19") << "the first step waited for the hands";

    h.w.Run(19.9);  // 22.95 s: the last step shows 0
    EXPECT_EQ(Vitals().textEffigy->text(), "0");
    EXPECT_TRUE(AiController::ai->ruveva->frozenByEffigy);
    // Reaches 23.15 s, past the end at 23 s.
    h.w.Run(0.2);
    EXPECT_EQ(h.Running(UseItemType::Effigy), nullptr);
    EXPECT_FALSE(AiController::ai->ruveva->frozenByEffigy);
    EXPECT_FALSE(Vitals().timerEffigy->activeSelf());
}

TEST(Powerup, each_kind_runs_for_its_seconds_with_its_effect_and_takes_it_back_at_the_end) {
    struct Case {
        const char* kind;
        // Holds a pointer to a member function; calling it with the controller runs that UseItem
        // on it.
        std::function<void(HudWeaponController&)> use;
        UseItemType type;
        int seconds;
        std::function<bool()> effect;
    };
    const Case cases[] = {
        {"adrenaline", &HudWeaponController::UseItem_Adrenaline, UseItemType::Adrenaline, 15,
         [] { return PlayerController::main->powerupAdrenalineActive; }},
        {"sanity protect", &HudWeaponController::UseItem_SanityProtect, UseItemType::Protector, 50,
         [] { return PlayerController::main->powerupProtectedBySanityProtect; }},
        {"security scanner", &HudWeaponController::UseItem_SecurityScanner, UseItemType::SecurityScan, 30,
         TabletTracks},
        {"motion tracker", &HudWeaponController::UseItem_MotionTracker, UseItemType::MotionTracker, 30, TabletTracks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh rig per kind, so that no effect is left over from the last one. The last two
        // kinds read the same tablet flag, and a leftover would pass for theirs.
        Hands h;
        c.use(*h.hands);
        h.w.Run(1.6);
        Powerup* running = h.Running(c.type);
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->startTime, c.seconds);
        EXPECT_TRUE(c.effect());
        // The end falls at 3 s plus the kind's seconds. For adrenaline this stops at 1.6 + 1.45 +
        // 15 - 0.1 = 17.95 s, just before 18 s, and the 0.3 s below passes it.
        h.w.Run(1.45 + c.seconds - 0.1);
        EXPECT_TRUE(c.effect());
        h.w.Run(0.3);
        EXPECT_EQ(h.Running(c.type), nullptr);
        EXPECT_FALSE(c.effect());
    }
}

TEST(Powerup, a_second_use_of_a_running_kind_only_lends_its_seconds_to_the_first) {
    Hands h;
    h.hands->UseItem_Effigy();
    h.w.Run(3.1);
    Powerup* first = h.Running(UseItemType::Effigy);
    ASSERT_NE(first, nullptr);
    // Read at 3.1 s, just after the first step, so it is 19; the lent 20 s should make it 39.
    const int left = first->currentTime;
    h.hands->UseItem_Effigy();
    // Long enough for the second powerup to appear at 1.5 s, yet short of the end of its hands, so
    // the first has had no step of its own in between.
    h.w.Run(1.6);
    EXPECT_EQ(h.RunningPowerups(), 1);
    EXPECT_EQ(h.Running(UseItemType::Effigy), first);
    EXPECT_EQ(first->currentTime, left + 20) << "the first stood still while the second's hands played";
}

TEST(Hands, one_sequence_at_a_time_and_a_cancel_ends_it_for_good) {
    Hands h;
    // No inventory open: the use leaves it closed.
    h.hands->UseItem_NoiseMaker();
    EXPECT_FALSE(UiController::ui->inventoryUp);
    EXPECT_TRUE(h.hands->IsUsingItem());
    h.hands->UseItem_Adrenaline();  // refused while the noise maker's hands play
    EXPECT_FALSE(h.hands->useItemAdrenaline->IsRunning());
    // An item used meanwhile from the inventory stays in its slot.
    auto& syringe = h.Make<Item>("Syringe");
    syringe.itemName = "Adrenaline";
    syringe.useType = UseItemType::Adrenaline;
    Inventory& inventory = *Inventory::main;
    // The slot checks below rest on the syringe being in slot 0, so the test stops here if it was
    // refused.
    ASSERT_TRUE(inventory.AddItem(&syringe));
    inventory.SelectItem(0);
    inventory.UseSelectedItem();
    EXPECT_EQ(inventory.items[0].get(), &syringe);
    EXPECT_FALSE(h.hands->useItemAdrenaline->IsRunning());
    h.w.Run(3.1);
    EXPECT_FALSE(h.hands->IsUsingItem());
    EXPECT_EQ(h.RunningPowerups(), 0) << "the noise maker has hands but no powerup";

    // A grab puts the hands away before the powerup's moment; nothing is spawned afterwards.
    h.hands->UseItem_SanityProtect();
    // Stops before 1.5 s, when the powerup would appear; the 2 s after the cancel run well past
    // that moment.
    h.w.Run(1.0);
    h.hands->DisableAllHudWeapons();
    EXPECT_FALSE(h.hands->IsUsingItem());
    EXPECT_FALSE(h.w.Player().cameraIsAnimating);
    h.w.Run(2.0);
    EXPECT_EQ(h.RunningPowerups(), 0);

    // A cancel of a sequence that does not play touches nothing.
    h.w.Player().cameraIsAnimating = true;
    // This sequence was not started, so its cancel must leave alone a camera flag that something
    // else has set.
    h.hands->useItemSaniT->Cancel();
    EXPECT_TRUE(h.w.Player().cameraIsAnimating);
}

TEST(Powerup, the_countdown_stands_still_while_the_camera_animates_except_in_a_closet) {
    Hands h;
    Powerup& p = h.Spawn(h.Make<Powerup>("Adrenaline"), 10);
    p.type = UseItemType::Adrenaline;
    h.w.Run(2.05);
    EXPECT_EQ(p.currentTime, 8);
    h.w.Player().cameraIsAnimating = true;
    h.w.Run(3.0);
    EXPECT_EQ(p.currentTime, 8) << "the step under way waits for the camera";
    auto& closet = h.Make<InteractiveCloset>("Closet");
    h.w.Player().currentCloset = pf::Ref<InteractiveCloset>(&closet);
    // The step held since 3 s falls at once and shows 7, the next comes a second later and shows
    // 6, and a third is not yet due when the 2 s end.
    h.w.Run(2.0);
    EXPECT_EQ(p.currentTime, 6) << "hiding does not hold it: the held step, then one more";
    h.w.Player().currentCloset.reset();
    h.w.Player().cameraIsAnimating = false;

    // A cancel during a camera animation ends it at the first step after the animation.
    h.w.Player().cameraIsAnimating = true;
    p.CancelUsage();
    // The reference turns false once the object is destroyed, so the end can be watched without
    // touching a dead powerup.
    pf::Ref<pf::SceneObject> object(&p.object());
    // Longer than one step, so a cancel that did not wait for the camera would have ended it by
    // now.
    h.w.Run(2.0);
    EXPECT_TRUE(object);
    h.w.Player().cameraIsAnimating = false;
    h.w.Run(0.1);
    EXPECT_FALSE(object);
}

// Both kinds drive one tablet flag, and whichever ends clears it without asking for the other. The
// scanner of 1 s is gone after 2 s, as the shown 0 lasts a second too, while the tracker of 5 s
// still counts.
TEST(Powerup, the_scanner_ending_first_hides_the_ruveva_although_the_tracker_runs) {
    Hands h;
    auto& tracker = h.Spawn(h.Make<PowerupMotionTracker>("Tracker"), 5);
    h.Spawn(h.Make<PowerupSecurityScanner>("Scanner"), 1);
    EXPECT_TRUE(TabletTracks());
    h.w.Run(2.2);
    EXPECT_EQ(h.Running(UseItemType::SecurityScan), nullptr);
    EXPECT_EQ(h.Running(UseItemType::MotionTracker), &tracker);
    EXPECT_FALSE(TabletTracks());
}

TEST(Powerup, the_motion_tracker_clicks_every_d_squared_over_500_seconds) {
    struct Case {
        float metres, seconds;
    };
    // 10 m gives 100 / 500 = 0.2 s; 22.36 m gives about 500 / 500 = 1 s.
    for (const Case c : {Case{10.0f, 0.2f}, Case{22.36f, 1.0f}}) {
        SCOPED_TRACE(c.metres);
        Hands h;
        auto& tracker = h.Spawn(h.Make<PowerupMotionTracker>("Tracker"), 30);
        const pf::Vec3 player = h.w.Player().transform().position();
        // Moved along one axis only, so the distance to the player is exactly the metres of the
        // case.
        AiController::ai->ruveva->transform().SetPosition(player + pf::Vec3(c.metres, 0.0f, 0.0f));
        float longest = 0.0f;
        int clicks = 0;
        // 300 frames of 0.02 s make 5 s, well within the tracker's 30 s.
        for (int frame = 0; frame < 300; ++frame) {
            const float before = tracker.cooldown;
            h.w.Frame();
            // The cooldown climbs between clicks and falls back at a click, so a drop from one
            // frame to the next counts one, and the largest value seen is the wait.
            if (tracker.cooldown < before) ++clicks;
            longest = std::max(longest, tracker.cooldown);
        }
        EXPECT_NEAR(longest, c.seconds, 0.041f);
        // Each round takes the wait plus one frame: 5 / 0.22 is about 23 clicks at 10 m, and 5 /
        // 1.02 about 5 at 22.36 m.
        EXPECT_NEAR(clicks, 5.0f / (c.seconds + 0.02f), 1.0f) << "a click once the wait is over, on the next tick";
    }
}

}  // namespace
}  // namespace rv

/*
 * Plays a level's doors and keypad through one visit, removes them, builds them afresh and checks
 * what the live save record brings back. The two visits are tied together by UID: both sets of
 * objects get ids 801 to 804, and the record sits in the kit's SaveState, which outlives them. The
 * order matters: touch, let the swings run, read the record, remove, rebuild, restore. A second
 * test covers the opposite case, where breaking a door and using a closet leave no entry.
 */
#include <gtest/gtest.h>

#include "WorldTestKit.h"
#include "hud/UiController.h"
#include "hud/UiDoorCode.h"
#include "items/ItemKey.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "world/Door.h"
#include "world/DoorCode.h"
#include "world/InteractiveCloset.h"

namespace rvtest {
namespace {

using pf::Vec3;

constexpr int kSwingFrames = 26;

// A level's doors and keypad as its scene would build them again on the next visit.
struct Level {
    rv::Door* keyDoor = nullptr;
    rv::Door* codeDoor = nullptr;
    rv::Door* plainDoor = nullptr;
    rv::DoorCode* keypad = nullptr;

    // Gives the same ids on every construction, so a state recorded under an id by one Level finds
    // its counterpart in the next. The world owns the objects; the pointers kept here must not be
    // used after Remove.
    explicit Level(WorldKit& k) {
        auto door = [&](const char* name, float x, std::int32_t id) -> rv::Door& {
            pf::SceneObject& o = k.w.Box(name, Vec3(x, 1.0f, 2.0f), Vec3(0.9f, 2.0f, 0.05f), "Interactive");
            GiveUid(o, id);
            rv::Door& d = o.AddComponent<rv::Door>();
            d.useInteractiveSound = false;
            return d;
        };
        rv::ItemKey& key = k.w.rt().world().CreateObject("Key").AddComponent<rv::ItemKey>();
        key.itemName = "Key_Hall";
        keyDoor = &door("Key Door", -1.0f, 801);
        keyDoor->needsKey = &key;
        codeDoor = &door("Code Door", 0.0f, 802);
        codeDoor->locked = true;
        plainDoor = &door("Plain Door", 1.0f, 803);
        pf::SceneObject& pad = k.w.Box("Keypad", Vec3(0.5f, 1.3f, 2.0f), Vec3(0.2f), "Interactive");
        GiveUid(pad, 804);
        keypad = &pad.AddComponent<rv::DoorCode>();
        keypad->doorCode = {2, 2, 0, 5};
        keypad->useDoor = codeDoor;
    }
    void Remove(WorldKit& k) {
        for (rv::Interactive* i : {static_cast<rv::Interactive*>(keyDoor), static_cast<rv::Interactive*>(codeDoor),
                                   static_cast<rv::Interactive*>(plainDoor), static_cast<rv::Interactive*>(keypad)})
            k.w.rt().world().Destroy(i->object());
        k.w.Step();
    }
};

// What the doors and keypad record in the live save record comes back on the next visit: the
// restore stands each of them as it was left, silently.
TEST(SaveRecords, doors_and_keypads_recorded_in_play_are_restored_on_the_next_visit) {
    WorldKit k;
    pf::SceneObject& panelObject = k.w.rt().world().CreateObject("Keypad Panel", k.hud.root);
    rv::UiDoorCode& panel = panelObject.AddComponent<rv::UiDoorCode>();
    panel.uiDoorCode = &k.w.rt().world().CreateObject("Display", &panelObject).AddComponent<pf::Text>();
    k.hud.ui->uiDoorCode = &panel;

    Level first(k);
    k.w.Step(2);
    ASSERT_TRUE(k.inventory->AddItem(first.keyDoor->needsKey.get()));
    first.keyDoor->TouchInteractive();  // opened with its key
    first.keypad->TouchInteractive();
    for (int digit : {2, 2, 0, 5}) panel.ButtonPressed(digit);
    first.plainDoor->TouchInteractive();  // opened, then shut again
    k.w.Step(kSwingFrames);
    first.plainDoor->TouchInteractive();
    // 86 frames in all, the 26 of a swing plus 60 more, pass before the record is read.
    k.w.Step(60 + kSwingFrames);
    EXPECT_EQ(k.Recorded(801), rv::Door::kStateOpen);
    EXPECT_EQ(k.Recorded(802), rv::Door::kStateOpen);
    // The record keeps the latest state: this door was opened first, then shut.
    EXPECT_EQ(k.Recorded(803), rv::Door::kStateClosed);
    EXPECT_EQ(k.Recorded(804), rv::DoorCode::kStateCodeEntered);
    first.Remove(k);

    Level again(k);
    k.save->RestoreLevelState();
    EXPECT_TRUE(again.keyDoor->isOpen);
    EXPECT_FALSE(again.keyDoor->RequiresKey());
    // No step has run since the restore, so the door must already stand at its open angle rather
    // than swing to it. DeltaAngle makes the angle signed: 270 degrees would read as -90 and
    // compare with a negative openAmount.
    EXPECT_NEAR(pf::Mathf::DeltaAngle(0.0f, again.keyDoor->transform().localEulerAngles().z), again.keyDoor->openAmount,
                0.01f);
    EXPECT_TRUE(again.codeDoor->isOpen);
    EXPECT_FALSE(again.codeDoor->locked);
    EXPECT_FALSE(again.plainDoor->isOpen);
    again.keypad->TouchInteractive();
    EXPECT_FALSE(k.hud.ui->keypadUp);  // the keypad is done for good
    EXPECT_TRUE(again.keypad->interactiveInUse);
}

TEST(SaveRecords, a_door_broken_by_the_ruveva_and_a_closet_used_record_nothing) {
    WorldKit k;
    Level level(k);
    rv::InteractiveCloset& closet =
        k.w.Box("Wardrobe", Vec3(-2.0f, 1.0f, 1.0f), Vec3(1.0f), "Interactive").AddComponent<rv::InteractiveCloset>();
    GiveUid(closet.object(), 805);
    k.w.Step(2);
    level.plainDoor->DamageDoor(200.0f);
    closet.TouchInteractive();
    // Entering gets 130 frames before LeaveCloset and leaving another 80, so a late entry would
    // show up in the count.
    k.w.Step(130);
    k.rig.hub->LeaveCloset();
    k.w.Step(80);
    EXPECT_EQ(k.RecordCount(), 0);  // a reload brings the door back intact
}

}  // namespace
}  // namespace rvtest

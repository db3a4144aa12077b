/*
 * Plays the doors scene in one headless run and drives it from inside: the observer that GameRun
 * calls on each frame touches doors, presses HUD buttons and notes results at fixed frame numbers.
 * Swings take time, so a touch is mostly judged at a later chosen frame, and the steps lean on
 * their order, as the study door must refuse before the key is taken and open after. Results
 * gather in a map by step name and a set of scene indices, both judged once the run has ended.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "e2e/GameRun.h"
#include "hud/UiController.h"
#include "hud/UiDoorCode.h"
#include "items/Inventory.h"
#include "items/ItemKey.h"
#include "persistence/SaveState.h"
#include "persistence/UID.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "player/PlayerController.h"
#include "world/Door.h"
#include "world/DoorCode.h"
#include "world/InteractiveCloset.h"

namespace {

using rvtest::GameRun;

constexpr int kDoorsTest = 97;
constexpr int kTestLevel = 99;
constexpr std::int32_t kStudyDoor = 97101;
constexpr std::int32_t kKeypadDoor = 97102;
constexpr std::int32_t kPantryDoor = 97103;
constexpr std::int32_t kKeypad = 97201;

// Reads two parallel arrays of the save record: the state sits at the index where the id is found,
// and the first match wins. An id with no entry gives -1.
int Recorded(std::int32_t id) {
    const auto& data = rv::SaveState::main->coreGameData;
    for (std::size_t i = 0; i < data.interactiveUID.size(); ++i)
        if (data.interactiveUID[i] == id) return data.interactiveState[i];
    return -1;
}

// The component sits on the leaf below the hinge, not on the named object. A missing link at any
// step gives null, which the observer's assertion turns into a failure.
rv::Door* DoorOf(pf::Runtime& rt, const char* name) {
    pf::SceneObject* door = rt.world().Find(name);
    pf::SceneObject* leaf = door ? door->FindChild("Hinge/Leaf") : nullptr;
    return leaf ? leaf->GetComponent<rv::Door>() : nullptr;
}

// The assertion leaves only this helper, so after a missing button the caller carries on with the
// failure recorded.
void Click(pf::SceneObject& under, const std::string& path) {
    pf::SceneObject* button = under.FindChild(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<pf::Button>()->Click();
}

// The doors test scene played through: a tap on the pantry door, the keypad's code through the
// HUD's buttons, the study door with the key from the side table, the wardrobe in and out with
// the HUD's leave button, and out through the exit door to the test level.
TEST(DoorsScene, every_door_the_keypad_and_the_wardrobe_work_as_authored) {
    GameRun game("doors-scene");
    std::map<std::string, bool> seen;
    std::set<int> scenes;
    game.observe = [&](pf::Runtime& rt, long long frame) {
        // Noted before the early return, so the test level is still recorded after the exit door,
        // when the lookups below no longer run.
        scenes.insert(pf::SceneManager::ActiveIndex());
        if (pf::SceneManager::ActiveIndex() != kDoorsTest) return;
        rv::UiController& ui = *rv::UiController::ui;
        rv::Door* pantry = DoorOf(rt, "Pantry Door");
        rv::Door* keypadDoor = DoorOf(rt, "Keypad Door");
        rv::Door* study = DoorOf(rt, "Study Door");
        rv::Door* exit = DoorOf(rt, "Exit Door");
        ASSERT_TRUE(pantry && keypadDoor && study && exit);
        pf::SceneObject* wardrobe = rt.world().Find("Wardrobe");
        ASSERT_NE(wardrobe, nullptr);
        rv::InteractiveCloset* closet = wardrobe->GetComponent<rv::InteractiveCloset>();
        switch (frame) {
            case 150:  // the scripted walk and tap swung the pantry door open
                seen["pantry"] = pantry->isOpen && Recorded(kPantryDoor) == rv::Door::kStateOpen;
                study->TouchInteractive();
                seen["study refuses"] = !study->isSwinging() && ui.uiKeyPrompt->object().activeSelf();
                rt.world().Find("Keypad")->GetComponent<rv::DoorCode>()->TouchInteractive();
                // All four digits are pressed within one frame, and the next line expects the
                // keypad closed and the door swinging with no frame between. Whether the door is
                // open is left to frame 200.
                for (const char* key : {"Key 1", "Key 9", "Key 8", "Key 4"})
                    Click(ui.uiDoorCode->object(), std::string("Plate/Keys/") + key);
                seen["keypad"] = !ui.keypadUp && keypadDoor->isSwinging() && Recorded(kKeypad) == 1;
                break;
            case 200: {
                seen["keypad door"] = keypadDoor->isOpen && Recorded(kKeypadDoor) == rv::Door::kStateOpen;
                pf::SceneObject* key = rt.world().Find("Study Key");
                ASSERT_NE(key, nullptr);
                seen["key taken"] = key->GetComponent<rv::ItemKey>()->PickupItem();
                study->TouchInteractive();
                break;
            }
            // The touch came at frame 200, so 120 frames have passed: 2 s at 60 frames a second,
            // against 1.7 s for clip and swing together. The key must also have left the
            // inventory.
            case 320:  // the unlock clip (1.2 s), then the swing (0.5 s)
                seen["study door"] = study->isOpen && Recorded(kStudyDoor) == rv::Door::kStateOpen &&
                                     rv::Inventory::main->TryFindItemIndex("Key_Study") == -1;
                closet->TouchInteractive();
                break;
            case 480:
                seen["hidden"] =
                    rv::PlayerController::main->currentCloset == closet && ui.uiClosetLeaveButton->activeSelf();
                ui.uiClosetLeaveButton->GetComponent<pf::Button>()->Click();
                break;
            case 580:
                seen["out again"] = !closet->isInUse && !rv::PlayerController::main->IsBusy() &&
                                    !closet->interactiveInUse && !ui.uiClosetLeaveButton->activeSelf();
                exit->TouchInteractive();
                break;
            default:
                break;
        }
    };
    ASSERT_EQ(game.Run(game.Options(kDoorsTest, 900, RUVEVA_SOURCE_DIR "/tests/e2e/doors-scene.input")), 0);
    // A step that never ran reads as false from the map, so a run cut short fails here.
    for (const char* step :
         {"pantry", "study refuses", "keypad", "keypad door", "key taken", "study door", "hidden", "out again"})
        EXPECT_TRUE(seen[step]) << step;
    EXPECT_TRUE(scenes.count(kTestLevel)) << "the exit door leads to the test level";
}

}  // namespace

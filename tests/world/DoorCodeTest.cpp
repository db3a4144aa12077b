/*
 * Runs a keypad, the HUD panel it raises and the door it opens as one chain. A tap hands the code
 * to the panel, the panel judges the digits at the fourth press, and a right code goes back
 * through the keypad to unlock and swing the door. The tests read the outcome from the display
 * text, the panel's active flag, the number of playing clips and the states recorded under two
 * ids. The world moves on only when a test steps it, so whatever is checked before a step has to
 * happen within the press itself.
 */
#include <gtest/gtest.h>

#include "WorldTestKit.h"
#include "hud/UiController.h"
#include "hud/UiDoorCode.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "world/Door.h"
#include "world/DoorCode.h"

namespace rvtest {
namespace {

using pf::Vec3;

constexpr std::int32_t kDoorId = 610;
constexpr std::int32_t kKeypadId = 611;
// The swing takes 25 frames of 0.02 s, and one more frame finishes it.
constexpr int kSwingFrames = 26;

// A locked door with a keypad beside it, and the HUD's keypad panel (code 4 0 7 1).
class Keypad : public ::testing::Test {
protected:
    void SetUp() override {
        pf::World& world = k.w.rt().world();
        pf::SceneObject& panelObject = world.CreateObject("Keypad Panel", k.hud.root);
        panel = &panelObject.AddComponent<rv::UiDoorCode>();
        display = &world.CreateObject("Display", &panelObject).AddComponent<pf::Text>();
        panel->uiDoorCode = display;
        // The source sits on an object of its own, so lowering the panel does not switch off the
        // source that plays the result clips.
        panelSource = &k.Source(world.CreateObject("UI Channel"));
        panel->audioSource = panelSource;
        panel->soundPressButton = Clip("press");
        panel->soundSuccess = Clip("success");
        panel->soundFailed = Clip("failed");
        // The panel starts lowered, so finding it active later shows that the tap raised it.
        panelObject.SetActive(false);
        k.hud.ui->uiDoorCode = panel;

        pf::SceneObject& doorObject = k.w.Box("Door", Vec3(1.0f, 1.0f, 2.0f), Vec3(0.9f, 2.0f, 0.05f), "Interactive");
        GiveUid(doorObject, kDoorId);
        door = &doorObject.AddComponent<rv::Door>();
        door->locked = true;
        door->useInteractiveSound = false;
        pf::SceneObject& padObject = k.w.Box("Keypad", Vec3(0.0f, 1.2f, 2.0f), Vec3(0.2f), "Interactive");
        GiveUid(padObject, kKeypadId);
        keypad = &padObject.AddComponent<rv::DoorCode>();
        keypad->doorCode = {4, 0, 7, 1};
        keypad->useDoor = door;
        k.w.Step(2);
    }
    // Presses the digits without stepping the world between them, so a full code is judged within
    // one frame.
    void Enter(std::initializer_list<int> digits) {
        for (int d : digits) panel->ButtonPressed(d);
    }
    bool PanelUp() const { return panel->object().activeSelf(); }

    WorldKit k;
    rv::UiDoorCode* panel = nullptr;
    pf::Text* display = nullptr;
    pf::AudioSource* panelSource = nullptr;
    rv::Door* door = nullptr;
    rv::DoorCode* keypad = nullptr;
};

TEST_F(Keypad, a_tap_raises_the_panel_with_the_code_and_the_player_is_busy_until_it_closes) {
    keypad->TouchInteractive();
    EXPECT_TRUE(PanelUp());
    EXPECT_TRUE(k.hud.ui->keypadUp);
    EXPECT_TRUE(k.rig.hub->IsBusy());
    // The keypad does not stay in use while its panel is up; it is the busy player that holds off
    // further taps.
    EXPECT_FALSE(keypad->interactiveInUse);
    EXPECT_EQ(panel->requiredCode, (std::array<int, 4>{4, 0, 7, 1}));
    door->TouchInteractive();  // busy: the door behind does not hear taps
    EXPECT_FALSE(door->isSwinging());
    k.hud.ui->DoorCodeEnd();
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(k.rig.hub->IsBusy());
}

TEST_F(Keypad, presses_fill_the_display_from_the_left_and_only_the_first_three_click) {
    keypad->TouchInteractive();
    panel->ButtonPressed(7);
    EXPECT_EQ(display->text(), "7000");
    panel->ButtonPressed(3);
    panel->ButtonPressed(9);
    EXPECT_EQ(display->text(), "7390");
    // No frame has passed, so all three clicks still count as playing. The fourth press adds one
    // clip to make 4; a click along with the failure clip would make 5.
    EXPECT_EQ(panelSource->playingOneShots(), 3);
    panel->ButtonPressed(2);  // wrong: the failure clip alone, the display starts over
    EXPECT_EQ(panelSource->playingOneShots(), 4);
    EXPECT_EQ(display->text(), "0000");
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(panel->currentSegment, 0);
    pf::LogCapture log;
    panel->ButtonPressed(12);  // no such digit
    EXPECT_TRUE(log.ContainsError("no digit"));
    EXPECT_EQ(display->text(), "0000");
}

TEST_F(Keypad, the_right_code_unlocks_and_opens_the_door_closes_the_panel_and_retires_the_keypad) {
    keypad->TouchInteractive();
    // Wrong in the last digit only. The panel has to start over after it, or the next four digits
    // would not be read as 4 0 7 1.
    Enter({4, 0, 7, 0});
    EXPECT_TRUE(door->locked);
    Enter({4, 0, 7, 1});
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(k.hud.ui->keypadUp);
    EXPECT_FALSE(door->locked);
    EXPECT_TRUE(door->isSwinging());
    EXPECT_EQ(k.Recorded(kDoorId), rv::Door::kStateOpen);  // at once, and again when the swing ends
    EXPECT_EQ(k.Recorded(kKeypadId), rv::DoorCode::kStateCodeEntered);
    k.w.Step(kSwingFrames);
    EXPECT_TRUE(door->isOpen);
    keypad->TouchInteractive();  // done for good
    EXPECT_FALSE(PanelUp());
}

TEST_F(Keypad, on_an_open_door_the_right_code_swings_it_shut_recording_open_then_closed) {
    door->locked = false;
    door->SetState(rv::Door::kStateOpen);
    // Locked again after SetState, because restoring a state takes the lock off.
    door->locked = true;
    keypad->TouchInteractive();
    Enter({4, 0, 7, 1});
    // The record says open as soon as the code is accepted, although this swing is closing the
    // door; the end of the swing corrects it to closed.
    EXPECT_EQ(k.Recorded(kDoorId), rv::Door::kStateOpen);
    k.w.Step(kSwingFrames);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(k.Recorded(kDoorId), rv::Door::kStateClosed);
}

TEST_F(Keypad, the_right_code_for_a_door_that_is_gone_opens_nothing_and_records_nothing) {
    keypad->TouchInteractive();
    k.w.rt().world().Destroy(door->object());  // broken by the Ruveva meanwhile
    // The destroyed door goes at the end of a frame, so this step has to come before the code for
    // the keypad to find its door missing.
    k.w.Step();
    pf::LogCapture log;
    Enter({4, 0, 7, 1});
    EXPECT_TRUE(log.ContainsError("gone"));
    EXPECT_EQ(k.Recorded(kKeypadId), -1);
    EXPECT_EQ(display->text(), "0000");
    EXPECT_TRUE(PanelUp());  // the player closes it
}

TEST_F(Keypad, a_restored_keypad_is_disabled_and_a_keypad_without_a_uid_is_never_recorded) {
    keypad->SetState(rv::DoorCode::kStateCodeEntered);
    keypad->TouchInteractive();
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(k.RecordCount(), 0);

    // This keypad gets no GiveUid call, and Complete is called directly, so the panel plays no
    // part in the result.
    rv::DoorCode& bare =
        k.w.Box("Bare Keypad", Vec3(2.0f, 1.2f, 2.0f), Vec3(0.2f), "Interactive").AddComponent<rv::DoorCode>();
    pf::LogCapture log;
    bare.Complete();
    EXPECT_TRUE(log.ContainsError("NO UID ON OBJECT: Bare Keypad"));
    EXPECT_EQ(k.RecordCount(), 0);
}

// The keypad screen of the shipped HUD: its ten buttons press their digits.
TEST(KeypadScreen, the_hud_templates_keypad_takes_digits_from_its_buttons_and_its_close_button_lowers_it) {
    PlayerTestWorld w;
    rv::GameSetup::RegisterGameComponents();
    pf::LogCapture log;
    pf::Ref<pf::SceneObject> hudRoot = pf::Instantiate("Hud", Vec3(0.0f));
    ASSERT_TRUE(hudRoot);
    // The capture began before the HUD was built, so an error logged while building it fails the
    // test with its own text.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, pf::LogLevel::Error) << line.text;
    rv::UiController* ui = hudRoot->GetComponent<rv::UiController>();
    ASSERT_TRUE(ui && ui->uiDoorCode);
    ui->RequestDoorCode({9, 1, 2, 8}, nullptr);
    w.Step();
    pf::SceneObject& keypad = ui->uiDoorCode->object();
    ASSERT_TRUE(keypad.activeSelf());
    auto press = [&](int digit) {
        pf::SceneObject* key = keypad.FindChild("Plate/Keys/Key " + std::to_string(digit));
        // A failed ASSERT inside a lambda leaves only the lambda, so a missing key fails its own
        // digit and the loop goes on to the next.
        ASSERT_TRUE(key);
        key->GetComponent<pf::Button>()->Click();
    };
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        // Going back to the first segment makes each press a first digit, so 7 reads "7000". It
        // also keeps the entry from reaching a fourth digit, which matters because no keypad was
        // passed with the request.
        ui->uiDoorCode->currentSegment = 0;
        press(digit);
        EXPECT_EQ(ui->uiDoorCode->uiDoorCode->text(), std::to_string(digit) + "000");
    }
    keypad.FindChild("Plate/Keys/Close")->GetComponent<pf::Button>()->Click();
    EXPECT_FALSE(keypad.activeSelf());
    EXPECT_FALSE(ui->keypadUp);
}

}  // namespace
}  // namespace rvtest

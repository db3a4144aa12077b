/*
 * Checks how the HUD's panels and gameplay controls share the screen: tutorials, security tablet,
 * inventory, keypad and settings. Opening one panel can close another, hide the gameplay elements,
 * release the joystick or stop the game through Time::timeScale, and the tests follow those side
 * effects as well as the panel itself. TabletHud and KeypadHud extend the common Hud with the
 * objects those panels need. The tablet's rise and the sanity flash run over several frames, so
 * their tests must step the world before reading the result.
 */
#include <gtest/gtest.h>

#include "HudTestKit.h"
#include "hud/UiDoorCode.h"
#include "menus/UiSettings.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"
#include "security/UiSecurityTablet.h"

namespace rv {
namespace {

using test::Hud;

// Reads each element's own active flag, not that of its parents, so hiding the control layer alone
// does not make this false.
bool ElementsShown(const Hud& h) {
    for (const auto* e : h.elements)
        if (!e->activeSelf()) return false;
    return true;
}
// This is not the opposite of ElementsShown. With some elements on and others off both return
// false, so a half-switched set fails whichever one a test expects.
bool ElementsHidden(const Hud& h) {
    for (const auto* e : h.elements)
        if (e->activeSelf()) return false;
    return true;
}

TEST(UiController, ruveva_tutorial_pauses_the_game_until_closed) {
    Hud h;
    // A held direction, so that the zero vector checked below proves the input was reset.
    // Otherwise the player would keep walking once the game resumes.
    h.joystick->inputVector = pf::Vec3(0.0f, 1.0f, 0.0f);
    h.hud->ShowTutorialRuveva();
    EXPECT_TRUE(Hud::Shown(h.hud->uiTutorialRuveva));
    EXPECT_FALSE(Hud::Shown(h.hud->uiControls));
    EXPECT_TRUE(ElementsHidden(h));
    EXPECT_EQ(h.joystick->inputVector, pf::Vec3(0.0f));
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 0.0f);
    EXPECT_EQ(h.Clicks(), 1);

    h.hud->uiTutorialSecurity->SetActive(true);  // the other panels close with the same button
    h.hud->uiTutorialStorageBox->SetActive(true);
    h.hud->CloseTutorial();
    EXPECT_FALSE(Hud::Shown(h.hud->uiTutorialRuveva));
    EXPECT_FALSE(Hud::Shown(h.hud->uiTutorialSecurity));
    EXPECT_FALSE(Hud::Shown(h.hud->uiTutorialStorageBox));
    EXPECT_TRUE(Hud::Shown(h.hud->uiControls));
    EXPECT_TRUE(ElementsShown(h));
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 1.0f);
    // One click for opening and one for closing, even though the close hid three panels.
    EXPECT_EQ(h.Clicks(), 2);
    h.Frames(10);  // closing does not flash the sanity highlight
    EXPECT_FLOAT_EQ(h.vitals->uiSanityUpdated->color().a, 0.0f);
}

TEST(UiController, hiding_the_gameplay_elements_always_lets_the_joystick_go) {
    for (bool includeControls : {false, true}) {
        Hud h;
        // The stick is released in both cases; the flag decides only whether uiControls is hidden
        // along with the elements.
        h.joystick->inputVector = pf::Vec3(0.7f, 0.7f, 0.0f);
        h.hud->HideGameplayElements(includeControls);
        EXPECT_EQ(Hud::Shown(h.hud->uiControls), !includeControls);
        EXPECT_TRUE(ElementsHidden(h));
        EXPECT_EQ(h.joystick->inputVector, pf::Vec3(0.0f)) << includeControls;
    }
}

TEST(UiController, setting_the_elements_visible_leaves_the_joystick_alone) {
    Hud h;
    h.joystick->inputVector = pf::Vec3(1.0f, 0.0f, 0.0f);
    // Unlike HideGameplayElements, this call only switches visibility. A caller that also needs
    // the stick released must use the other one.
    h.hud->SetGameplayElementsVisible(false);
    EXPECT_FALSE(Hud::Shown(h.hud->uiControls));
    EXPECT_TRUE(ElementsHidden(h));
    EXPECT_EQ(h.joystick->inputVector, pf::Vec3(1.0f, 0.0f, 0.0f));
    h.hud->SetGameplayElementsVisible(true);
    EXPECT_TRUE(Hud::Shown(h.hud->uiControls));
    EXPECT_TRUE(ElementsShown(h));
}

TEST(UiController, revealing_with_a_flash_fades_the_sanity_highlight_over_a_second) {
    Hud h;
    h.hud->HideGameplayElements(true);
    h.hud->RevealGameplayElements(true);
    EXPECT_TRUE(Hud::Shown(h.hud->uiControls));
    EXPECT_TRUE(ElementsShown(h));
    const pf::Image& flash = *h.vitals->uiSanityUpdated;
    EXPECT_FLOAT_EQ(flash.color().a, 0.0f);  // the sequence waits a frame first
    h.Frames(1);
    EXPECT_EQ(flash.color(), pf::Color(0.5f, 1.0f, 0.5f, 1.0f));
    // The flash is at full alpha after frame 1 and loses 1/64 per frame: 32 more frames give 0.5,
    // 63 give 1/64 and 64 give 0.
    h.Frames(32);
    EXPECT_FLOAT_EQ(flash.color().a, 0.5f);
    h.Frames(31);
    EXPECT_FLOAT_EQ(flash.color().a, 1.0f / 64);
    h.Frames(1);
    EXPECT_EQ(flash.color(), pf::Color(0.5f, 1.0f, 0.5f, 0.0f));
}

// A level with one security camera, and the tablet with its screen.
struct TabletHud : Hud {
    UiSecurityTablet* tablet = nullptr;
    pf::SceneObject* screen = nullptr;
    TabletHud() {
        auto& security = rt.world().CreateObject("Security").AddComponent<SecurityController>();
        // ToggleSecurity raises the tablet only in a level with at least one camera, so the
        // fixture needs this one.
        security.cameras.emplace_back(&rt.world().CreateObject("Camera").AddComponent<SecurityCamera>());
        tablet = &rt.world().CreateObject("Tablet", &hud->object()).AddComponent<UiSecurityTablet>();
        screen = &Child(tablet->object(), "Tablet screen");
        // The screen starts hidden, so a test that finds it active knows that the tablet was
        // raised.
        screen->SetActive(false);
        tablet->uiSecurityTablet = screen;
        hud->uiSecurityTablet = tablet;
        hud->soundSecurity = hud->soundClick;
    }
    // At 64 frames a second 0.65 s is 41.6 frames, so the time is up within the 42nd and the rest
    // is margin.
    void Raised() { Frames(44); }  // 0.65 s and a frame
};

TEST(UiController, closet_leave_button_flips_and_lowers_a_raised_tablet) {
    TabletHud h;
    // With the tablet down, the button only changes its own visibility.
    h.hud->ToggleClosetLeaveButton();
    EXPECT_TRUE(Hud::Shown(h.hud->uiClosetLeaveButton));
    EXPECT_FALSE(h.hud->securityUp);

    h.hud->ToggleSecurity();
    h.Raised();
    EXPECT_TRUE(h.hud->securityUp);
    EXPECT_TRUE(h.screen->activeSelf());
    EXPECT_FALSE(Hud::Shown(h.hud->uiJoystickLeft));
    // No frames pass between this call and the checks: lowering the tablet takes effect at once,
    // while raising it takes time.
    h.hud->ToggleClosetLeaveButton();
    EXPECT_FALSE(Hud::Shown(h.hud->uiClosetLeaveButton));
    EXPECT_FALSE(h.hud->securityUp);
    EXPECT_FALSE(h.screen->activeSelf());
    EXPECT_TRUE(Hud::Shown(h.hud->uiJoystickLeft));
}

TEST(UiController, tablet_and_inventory_take_turns_and_keep_the_joystick_in_step) {
    TabletHud h;
    h.hud->uiInventoryPanel = &h.Child(h.hud->object(), "Inventory panel");
    h.hud->uiInventoryPanel->SetActive(false);

    // The argument says whether the joystick is updated too. With true it hides on opening and
    // returns on closing; the calls with false further down leave it hidden after the close.
    h.hud->ToggleInventory(true);
    EXPECT_TRUE(h.hud->inventoryUp);
    EXPECT_TRUE(Hud::Shown(h.hud->uiInventoryPanel));
    EXPECT_TRUE(ElementsHidden(h));
    EXPECT_TRUE(Hud::Shown(h.hud->uiControls));  // the inventory keeps the control layer
    EXPECT_FALSE(Hud::Shown(h.hud->uiJoystickLeft));
    EXPECT_TRUE(h.hud->ElementInUse());

    h.hud->ToggleSecurity();  // raising the tablet closes the inventory first
    // The inventory must wait until the tablet has risen, because a toggle made during the rise is
    // ignored.
    h.Raised();
    EXPECT_FALSE(h.hud->inventoryUp);
    EXPECT_TRUE(h.hud->securityUp);
    EXPECT_FALSE(Hud::Shown(h.hud->uiInventoryPanel));
    EXPECT_FALSE(Hud::Shown(h.hud->uiJoystickLeft));

    h.hud->ToggleInventory(false);  // and the other way round
    EXPECT_TRUE(h.hud->inventoryUp);
    EXPECT_FALSE(h.hud->securityUp);
    h.hud->ToggleInventory(false);
    EXPECT_FALSE(h.hud->ElementInUse());
    EXPECT_TRUE(ElementsShown(h));
    EXPECT_FALSE(Hud::Shown(h.hud->uiJoystickLeft));  // closed without redrawing the joystick
    // Opening and closing once more with true restores the joystick that the earlier close left
    // hidden.
    h.hud->ToggleInventory(true);
    h.hud->ToggleInventory(true);
    EXPECT_TRUE(Hud::Shown(h.hud->uiJoystickLeft));
}

TEST(UiController, toggles_wait_for_the_tablet_to_finish_rising) {
    TabletHud h;
    h.hud->ToggleSecurity();
    EXPECT_TRUE(h.tablet->isTogglingSecurity);
    // No frame has run since the first toggle, so the tablet is still rising. If this call were
    // accepted it would lower the tablet, and the next would open the inventory. securityUp is
    // already true during the rise.
    h.hud->ToggleSecurity();
    h.hud->ToggleInventory(true);
    EXPECT_TRUE(h.hud->securityUp);
    EXPECT_FALSE(h.hud->inventoryUp);
}

TEST(UiController, no_tablet_rises_in_a_level_without_security_cameras) {
    Hud h;
    // The first attempt has no SecurityController in the world, the second has one with an empty
    // camera list. Both are refused without a click.
    h.hud->ToggleSecurity();
    EXPECT_FALSE(h.hud->securityUp);
    h.rt.world().CreateObject("Security").AddComponent<SecurityController>();  // a controller, no cameras
    h.hud->ToggleSecurity();
    EXPECT_FALSE(h.hud->securityUp);
    EXPECT_EQ(h.Clicks(), 0);
}

// Adds a keypad panel with its digit label, hidden at the start as it is before a code is
// requested.
struct KeypadHud : Hud {
    UiDoorCode* keypad = nullptr;
    KeypadHud() {
        keypad = &rt.world().CreateObject("Keypad", &hud->object()).AddComponent<UiDoorCode>();
        keypad->uiDoorCode = &Label(keypad->object(), "Digits");
        keypad->object().SetActive(false);
        hud->uiDoorCode = keypad;
    }
};

TEST(UiController, keypad_opens_with_the_first_four_digits_and_closes_with_its_flag) {
    KeypadHud h;
    // The fifth digit is dropped: {4, 0, 7, 1, 9} becomes the required code 4071.
    h.hud->RequestDoorCode({4, 0, 7, 1, 9}, nullptr);
    EXPECT_TRUE(h.hud->keypadUp);
    EXPECT_TRUE(h.hud->ElementInUse());
    EXPECT_TRUE(h.keypad->object().activeSelf());
    EXPECT_EQ(h.keypad->requiredCode, (std::array<int, 4>{4, 0, 7, 1}));
    // The entered digits are set directly, and UpdateKeypad then writes them to the label in array
    // order, so {7, 0, 0, 0} reads "7000".
    h.keypad->currentCode = {7, 0, 0, 0};
    h.keypad->UpdateKeypad();
    EXPECT_EQ(h.keypad->uiDoorCode->text(), "7000");

    // Closing also clears the required code and resets the label, so the next door does not start
    // with this one's digits.
    h.hud->DoorCodeEnd();
    EXPECT_FALSE(h.hud->keypadUp);
    EXPECT_FALSE(h.keypad->object().activeSelf());
    EXPECT_EQ(h.keypad->uiDoorCode->text(), "0000");
    EXPECT_EQ(h.keypad->requiredCode, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(UiController, opening_the_inventory_closes_the_keypad) {
    KeypadHud h;
    h.hud->RequestDoorCode({1, 2, 3, 4}, nullptr);
    h.hud->ToggleInventory(true);
    EXPECT_FALSE(h.hud->keypadUp);
    EXPECT_FALSE(h.keypad->object().activeSelf());
    EXPECT_TRUE(h.hud->inventoryUp);
}

TEST(UiController, a_short_code_or_a_missing_panel_keeps_the_keypad_down) {
    {
        KeypadHud h;
        // The capture must exist before the request so that it sees the error logged during the
        // call.
        pf::LogCapture cap;
        h.hud->RequestDoorCode({1, 2}, nullptr);
        EXPECT_FALSE(h.hud->keypadUp);
        EXPECT_FALSE(h.keypad->object().activeSelf());
        EXPECT_TRUE(cap.ContainsError("A door code needs four digits"));
    }
    {
        Hud h;
        pf::LogCapture cap;
        // The code is long enough here, so the refusal can only come from the absent panel.
        h.hud->RequestDoorCode({1, 2, 3, 4}, nullptr);
        EXPECT_FALSE(h.hud->keypadUp);  // with no panel the player could never close it
        EXPECT_TRUE(cap.ContainsError("no keypad panel"));
    }
}

TEST(UiController, settings_button_pauses_through_the_panel_and_brings_the_joystick_back) {
    Hud h;
    auto& settings = h.Child(h.hud->object(), "Settings").AddComponent<UiSettings>();
    settings.uiSettingsPanel = &h.Child(settings.object(), "Panel");
    settings.uiSettingsPanel->SetActive(false);
    h.hud->uiSettings = &settings;
    // Hidden beforehand, so that finding it shown after the toggle proves that ToggleSettings
    // brought it back.
    h.hud->uiJoystickLeft->SetActive(false);
    h.hud->ToggleSettings();
    EXPECT_TRUE(settings.settingsUp);
    EXPECT_TRUE(settings.uiSettingsPanel->activeSelf());
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Hud::Shown(h.hud->uiJoystickLeft));
    h.hud->ToggleSettings();
    EXPECT_FALSE(settings.settingsUp);
    EXPECT_FLOAT_EQ(pf::Time::timeScale(), 1.0f);
}

TEST(UiController, debug_lines_take_any_text) {
    Hud h;
    h.hud->debugText = &h.Label(h.hud->object(), "Debug");
    h.hud->debugText2 = &h.Label(h.hud->object(), "Debug 2");
    // Each method writes to its own label, and the second call leaves the first line's text alone.
    h.hud->DebugText("fps 60");
    h.hud->DebugTextAlt("ruveva 12 m");
    EXPECT_EQ(h.hud->debugText->text(), "fps 60");
    EXPECT_EQ(h.hud->debugText2->text(), "ruveva 12 m");
}

}  // namespace
}  // namespace rv

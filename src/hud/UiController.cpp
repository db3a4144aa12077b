/*
 * Runs the in-game HUD: timed prompts, the tutorial line and panels, the on-screen gameplay
 * elements, and the way into the keypad and settings. Scene data fills the references through
 * DescribeFields, and buttons call in through DescribeActions. Each frame OnFrameTick counts down
 * the three prompts that the Display methods put up. The tutorial panels hide the gameplay
 * elements and stop game time until CloseTutorial undoes both. References are checked before use,
 * so a scene may leave parts of the HUD out.
 */
#include "hud/UiController.h"

#include "audio/AudioController.h"
#include "hud/UiDoorCode.h"
#include "hud/UiEntering.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "journal/UiScrapbook.h"
#include "localization/GlobalStringDatabase.h"
#include "menus/UiSettings.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "player/LeftJoystick.h"
#include "security/UiSecurityTablet.h"
#include "story/UiRadio.h"

namespace rv {

// Empty until a HUD's OnCreate fills it, so readers must check it; the frame trace does so on
// every line it writes.
pf::Ref<UiController> UiController::ui;

// The references and tuning the HUD's scene data sets; timers, mode flags and the storage box in
// use are runtime state.
void UiController::DescribeFields(pf::FieldTable<UiController>& t) {
    // The quoted name is the key scene data uses for the member. Changing it cuts existing scenes
    // off from that field, so it has to stay even if the member is renamed.
    t.Field("uiControls", &UiController::uiControls);
    t.Field("transitions", &UiController::transitions);
    // The scene gives only the starting value; DisplayTutorialPrompt and ClearTutorialPrompt
    // overwrite it during play.
    t.Field("currentTutorialPrompt", &UiController::currentTutorialPrompt);
    t.Field("uiTutorialSecurity", &UiController::uiTutorialSecurity);
    t.Field("uiTutorialRuveva", &UiController::uiTutorialRuveva);
    t.Field("uiTutorialStorageBox", &UiController::uiTutorialStorageBox);
    t.Field("uiLoading", &UiController::uiLoading);
    t.Field("uiTutorialInventory", &UiController::uiTutorialInventory);
    t.Field("uiTutorialCamera", &UiController::uiTutorialCamera);
    t.Field("uiTutorialText", &UiController::uiTutorialText);
    t.Field("useMoveTutorial", &UiController::useMoveTutorial);
    t.Field("uiKeyPrompt", &UiController::uiKeyPrompt);
    t.Field("uiGenericPrompt", &UiController::uiGenericPrompt);
    t.Field("uiInventoryPrompt", &UiController::uiInventoryPrompt);
    t.Field("soundClick", &UiController::soundClick);
    t.Field("soundInventory", &UiController::soundInventory);
    t.Field("soundSecurity", &UiController::soundSecurity);
    t.Field("soundReadScrapbook", &UiController::soundReadScrapbook);
    t.Field("uiButtonInventory", &UiController::uiButtonInventory);
    t.Field("uiButtonSecurity", &UiController::uiButtonSecurity);
    t.Field("uiButtonSecurityCloset", &UiController::uiButtonSecurityCloset);
    t.Field("uiButtonInventoryToggled", &UiController::uiButtonInventoryToggled);
    t.Field("uiButtonSecurityToggled", &UiController::uiButtonSecurityToggled);
    t.Field("uiButtonInventoryBase", &UiController::uiButtonInventoryBase);
    t.Field("uiButtonSecurityBase", &UiController::uiButtonSecurityBase);
    t.Field("uiScrapbookButton", &UiController::uiScrapbookButton);
    t.Field("uiInventoryPanel", &UiController::uiInventoryPanel);
    t.Field("uiScrapbookPanel", &UiController::uiScrapbookPanel);
    t.Field("inventoryImages", &UiController::inventoryImages);
    t.Field("inventorySelectionImages", &UiController::inventorySelectionImages);
    t.Field("inventoryNoItem", &UiController::inventoryNoItem);
    t.Field("uiInventoryItemTitle", &UiController::uiInventoryItemTitle);
    t.Field("uiInventoryItemDescription", &UiController::uiInventoryItemDescription);
    t.Field("uiNowEntering", &UiController::uiNowEntering);
    t.Field("uiRadio", &UiController::uiRadio);
    t.Field("uiVitals", &UiController::uiVitals);
    t.Field("uiScrapbook", &UiController::uiScrapbook);
    t.Field("uiSettings", &UiController::uiSettings);
    t.Field("uiJoystickLeft", &UiController::uiJoystickLeft);
    t.Field("scrapbookObject", &UiController::scrapbookObject);
    t.Field("uiButtonSecurityTabletButton", &UiController::uiButtonSecurityTabletButton);
    t.Field("uiSecurityTablet", &UiController::uiSecurityTablet);
    t.Field("uiInventoryButtonUse", &UiController::uiInventoryButtonUse);
    t.Field("uiInventoryButtonDrop", &UiController::uiInventoryButtonDrop);
    t.Field("uiDoorCode", &UiController::uiDoorCode);
    t.Field("storageBoxImages", &UiController::storageBoxImages);
    t.Field("storageBoxPageDisplay", &UiController::storageBoxPageDisplay);
    t.Field("uiBackgroundInventory", &UiController::uiBackgroundInventory);
    t.Field("uiBackgroundStorageBox", &UiController::uiBackgroundStorageBox);
    t.Field("uiInventoryBackground", &UiController::uiInventoryBackground);
    t.Field("uiInventoryHeader", &UiController::uiInventoryHeader);
    t.Field("uiStorageBoxPanel", &UiController::uiStorageBoxPanel);
    t.Field("soundStorageOpen", &UiController::soundStorageOpen);
    t.Field("soundStorageClose", &UiController::soundStorageClose);
    t.Field("soundStorageSwapItem", &UiController::soundStorageSwapItem);
    t.Field("soundStoragePageSwap", &UiController::soundStoragePageSwap);
    t.Field("uiGameplayElements", &UiController::uiGameplayElements);
    t.Field("uiClosetLeaveButton", &UiController::uiClosetLeaveButton);
    t.Field("debugText", &UiController::debugText);
    t.Field("debugText2", &UiController::debugText2);
}

// The names by which scene buttons reach these methods; as with the fields, a changed string
// breaks the bindings that use it.
void UiController::DescribeActions(pf::ActionTable<UiController>& t) {
    t.Action("ShowTutorialRuveva", &UiController::ShowTutorialRuveva);
    t.Action("ShowTutorialSecurity", &UiController::ShowTutorialSecurity);
    t.Action("CloseTutorial", &UiController::CloseTutorial);
    t.Action("ClickSound", &UiController::ClickSound);
    t.Action("ClearTutorialPrompt", &UiController::ClearTutorialPrompt);
    t.Action("DisplayKeyPrompt", &UiController::DisplayKeyPrompt);
    t.Action("HideGameplayElements", &UiController::HideGameplayElements);
    t.Action("RevealGameplayElements", &UiController::RevealGameplayElements);
    t.Action("SetGameplayElementsVisible", &UiController::SetGameplayElementsVisible);
    t.Action("ToggleClosetLeaveButton", &UiController::ToggleClosetLeaveButton);
    t.Action("DoorCodeEnd", &UiController::DoorCodeEnd);
    t.Action("ToggleSettings", &UiController::ToggleSettings);
    t.Action("ToggleSecurity", &UiController::ToggleSecurity);
    t.Action("ToggleInventory", &UiController::ToggleInventory);
    t.Action("ItemButtonClicked", &UiController::ItemButtonClicked);
    t.Action("InventoryUseItem", &UiController::InventoryUseItem);
    t.Action("InventoryDropItem", &UiController::InventoryDropItem);
    t.Action("StorageButtonClicked", &UiController::StorageButtonClicked);
    t.Action("NextPage", &UiController::NextPage);
    t.Action("PreviousPage", &UiController::PreviousPage);
    t.Action("ToggleStorageBox", &UiController::ToggleStorageBox);
    t.Action("ShowTutorialStorageBox", &UiController::ShowTutorialStorageBox);
    t.Action("ActivateScrapbook", &UiController::ActivateScrapbook);
    t.Action("DeactivateScrapbook", &UiController::DeactivateScrapbook);
    t.Action("DebugText", &UiController::DebugText);
    t.Action("DebugTextAlt", &UiController::DebugTextAlt);
}

void UiController::OnCreate() {
    // Only a HUD that is gone gives way: a second HUD next to a live one leaves it in place.
    if (!ui) ui = pf::Ref<UiController>(this);
}

void UiController::OnFirstTick() {
    // Passes None, the value ClearTutorialPrompt also leaves, so currentTutorialPrompt alone
    // cannot tell whether the move line is up.
    if (useMoveTutorial) DisplayTutorialPrompt(kMoveTutorialText, TutorialPrompt::None);
}

void UiController::OnFrameTick() { UpdateTimers(); }

// ---- timed prompts ----

void UiController::DisplayGenericPrompt(int index, float displayTime) {
    if (!uiGenericPrompt) return;
    // Without a string database the element keeps its old text but is still shown for the full
    // time.
    if (GlobalStringDatabase::main) GlobalStringDatabase::main->SetTextOnUi(*uiGenericPrompt, index);
    uiGenericPrompt->object().SetActive(true);
    // Replaces whatever time was left, so a repeated prompt starts its time afresh instead of
    // adding to it.
    uiGenericPromptDisplayTime = displayTime;
}

void UiController::DisplayKeyPrompt(const std::string& keyName) {
    if (!uiKeyPrompt) return;
    GlobalStringDatabase* strings = GlobalStringDatabase::main.get();
    // Outside English the stored line is shown and keyName is not used. English, or no database at
    // all, builds the sentence here: "Lobby" gives "Needs Lobby key...".
    if (strings && strings->currentLanguage != Language::English) {
        strings->SetTextOnUi(*uiKeyPrompt, kKeyPromptText);
    } else {
        uiKeyPrompt->SetText(keyName.empty() ? std::string("Needs key...") : "Needs " + keyName + " key...");
    }
    uiKeyPrompt->object().SetActive(true);
    uiKeyPromptDisplayTime = kKeyPromptSeconds;
}

// Works like DisplayGenericPrompt on its own element and timer, so the two can be up together with
// different times.
void UiController::DisplayInventoryPrompt(int index, float displayTime) {
    if (!uiInventoryPrompt) return;
    if (GlobalStringDatabase::main) GlobalStringDatabase::main->SetTextOnUi(*uiInventoryPrompt, index);
    uiInventoryPrompt->object().SetActive(true);
    uiInventoryPromptDisplayTime = displayTime;
}

// A prompt stays up for its time plus the frame that finds the time below zero. The count is in
// game time, so a paused game keeps its prompts up.
void UiController::CountDown(float& displayTime, const pf::Ref<pf::Text>& prompt) {
    // For example, 0.04 seconds at 0.016 a frame runs 0.024, 0.008, -0.008, and the fourth call
    // hides the prompt. After that the time stays negative and the activeSelf test keeps later
    // calls from switching it off again.
    if (displayTime >= 0.0f) {
        displayTime -= pf::Time::deltaTime();
    } else if (prompt && prompt->object().activeSelf()) {
        prompt->object().SetActive(false);
    }
}

void UiController::UpdateTimers() {
    CountDown(uiKeyPromptDisplayTime, uiKeyPrompt);
    CountDown(uiGenericPromptDisplayTime, uiGenericPrompt);
    CountDown(uiInventoryPromptDisplayTime, uiInventoryPrompt);
}

// ---- tutorial line and panels ----

void UiController::DisplayTutorialPrompt(const std::string& text, TutorialPrompt prompt) {
    // Recorded even when the HUD has no tutorial text, so code that asks which prompt is current
    // still gets the answer.
    currentTutorialPrompt = prompt;
    if (!uiTutorialText) return;
    // No timer runs for this line: it stays until another text replaces it or ClearTutorialPrompt
    // takes it down.
    uiTutorialText->object().SetActive(true);
    uiTutorialText->SetText(text);
}

void UiController::ClearTutorialPrompt() {
    if (uiTutorialText) {
        uiTutorialText->SetText("");
        uiTutorialText->object().SetActive(false);
    }
    currentTutorialPrompt = TutorialPrompt::None;
}

// Opens the panel and freezes the game behind it. Prompt countdowns use game time, so they wait
// too. CloseTutorial has to follow, as it restores the time scale and the hidden elements.
void UiController::ShowTutorialRuveva() {
    SetShown(uiTutorialRuveva, true);
    HideGameplayElements(true);
    pf::Time::SetTimeScale(0.0f);
    ClickSound();
}

void UiController::ShowTutorialSecurity() {
    SetShown(uiTutorialSecurity, true);
    HideGameplayElements(true);
    pf::Time::SetTimeScale(0.0f);
    ClickSound();
}

void UiController::CloseTutorial() {
    SetShown(uiTutorialSecurity, false);
    SetShown(uiTutorialRuveva, false);
    SetShown(uiTutorialStorageBox, false);
    ClickSound();
    pf::Time::SetTimeScale(1.0f);
    // False, so closing a panel does not flash the sanity display.
    RevealGameplayElements(false);
}

void UiController::ClickSound() { PlayUi(soundClick); }

void UiController::PlayUi(const std::shared_ptr<pf::AudioClip>& clip) {
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(clip, Channel::Ui);
}

// ---- gameplay elements ----

void UiController::SetShown(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void UiController::HideGameplayElements(bool includeControls) {
    if (includeControls) SetShown(uiControls, false);
    for (const auto& element : uiGameplayElements) SetShown(element, false);
    // Returns early without a joystick, so steps that must run on each hide belong above this
    // line.
    if (!uiJoystickLeft) return;
    LeftJoystick* joystick = uiJoystickLeft->GetComponent<LeftJoystick>();
    if (!joystick) joystick = uiJoystickLeft->GetComponentInChildren<LeftJoystick>(true);
    if (joystick) joystick->ResetPointer();
}

// Shows uiControls whether or not the hide included it. The flash runs as a sequence over later
// frames, so this does not wait for it.
void UiController::RevealGameplayElements(bool flashSanity) {
    SetShown(uiControls, true);
    for (const auto& element : uiGameplayElements) SetShown(element, true);
    if (flashSanity) StartSequence(FlashSanityTimed());
}

// Sets the same objects both ways, but unlike HideGameplayElements leaves the joystick's pointer
// alone and unlike RevealGameplayElements never flashes.
void UiController::SetGameplayElementsVisible(bool setTo) {
    SetShown(uiControls, setTo);
    for (const auto& element : uiGameplayElements) SetShown(element, setTo);
}

void UiController::ToggleClosetLeaveButton() {
    // Flipped first, because the tablet button below copies the leave button's new state.
    if (uiClosetLeaveButton) uiClosetLeaveButton->SetActive(!uiClosetLeaveButton->activeSelf());
    // The closet's tablet button comes and goes with the leave button, once the tablet is found.
    if (uiButtonSecurityCloset) {
        // The main tablet button's own switch serves as the sign that the tablet was found.
        // activeSelf looks at the button alone, so a hidden parent does not make the tablet seem
        // unfound.
        const bool unlocked = uiButtonSecurityTabletButton && uiButtonSecurityTabletButton->activeSelf();
        uiButtonSecurityCloset->object().SetActive(unlocked && uiClosetLeaveButton &&
                                                   uiClosetLeaveButton->activeSelf());
    }
    // Called only while the tablet is up, so toggling the leave button never opens it.
    if (securityUp) ToggleSecurity();
}

// Fades the sanity highlight from full to clear over about one second of game time. With
// 0.25-second frames the alphas are 1, 0.75, 0.5, 0.25 and then 0. While the time scale is 0 the
// fade stands still.
pf::Sequence UiController::FlashSanityTimed() {
    auto highlight = [this](float alpha) {
        if (uiVitals && uiVitals->uiSanityUpdated)
            uiVitals->uiSanityUpdated->SetColor(pf::Color(kFlashRed, kFlashGreen, kFlashBlue, alpha));
    };
    co_await pf::NextFrame{};
    float t = 0.0f;
    while (t < 1.0f) {
        highlight(1.0f - t);
        t += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // The loop's last alpha is still above zero, 0.25 in the example, so the clear value has to be
    // set here.
    highlight(0.0f);
}

// ---- modal screens ----

void UiController::RequestDoorCode(const std::vector<int>& code, pf::Ref<DoorCode> callback) {
    // Checked before the indexing below; digits past the fourth are ignored.
    if (code.size() < 4) {
        pf::Log::Error("A door code needs four digits, this one has " + std::to_string(code.size()));
        return;
    }
    if (!uiDoorCode) {
        // Without the panel the player could never close it again, so the keypad stays down.
        pf::Log::Error("The HUD has no keypad panel");
        return;
    }
    uiDoorCode->CodeRequested(code[0], code[1], code[2], code[3], std::move(callback));
    // Set only once the panel has been given the request, so a refused code does not leave the HUD
    // in keypad mode.
    keypadUp = true;
}

void UiController::DoorCodeEnd() {
    if (uiDoorCode) uiDoorCode->EndUse();
    // Cleared even without a panel, so the flag cannot stick.
    keypadUp = false;
}

void UiController::ToggleSettings() {
    if (uiSettings) uiSettings->ToggleSettings();
    SetShown(uiJoystickLeft, true);
}

void UiController::DebugText(const std::string& display) {
    if (debugText) debugText->SetText(display);
}

void UiController::DebugTextAlt(const std::string& display) {
    if (debugText2) debugText2->SetText(display);
}

}  // namespace rv

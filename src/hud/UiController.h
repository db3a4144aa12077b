#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/TutorialPrompt.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

class DoorCode;
class Interactive;
class UiDoorCode;
class UiEntering;
class UiRadio;
class UiScrapbook;
class UiSecurityTablet;
class UiSettings;
class UiTransition;
class UiVitals;

// The in-game HUD's hub, reached by everyone through `ui`. It holds every HUD screen and
// overlay, the three flags that say which modal screen is up, and runs the HUD's small text
// services: three self-hiding timed prompts, the tutorial line, the pausing tutorial panels and
// the showing and hiding of the gameplay elements. It lives as long as the player rig that
// carries it.
class UiController : public pf::Component {
public:
    static pf::Ref<UiController> ui;

    pf::Ref<pf::SceneObject> uiControls;  // the layer of touch controls
    pf::Ref<UiTransition> transitions;
    TutorialPrompt currentTutorialPrompt = TutorialPrompt::None;
    pf::Ref<pf::SceneObject> uiTutorialSecurity;
    pf::Ref<pf::SceneObject> uiTutorialRuveva;
    pf::Ref<pf::SceneObject> uiTutorialStorageBox;
    pf::Ref<pf::SceneObject> uiLoading;
    pf::Ref<pf::SceneObject> uiTutorialInventory;
    pf::Ref<pf::SceneObject> uiTutorialCamera;
    pf::Ref<pf::Text> uiTutorialText;
    bool useMoveTutorial = false;
    pf::Ref<pf::Text> uiKeyPrompt;
    float uiKeyPromptDisplayTime = 0.0f;
    pf::Ref<pf::Text> uiGenericPrompt;
    float uiGenericPromptDisplayTime = 0.0f;
    pf::Ref<pf::Text> uiInventoryPrompt;
    float uiInventoryPromptDisplayTime = 0.0f;
    std::shared_ptr<pf::AudioClip> soundClick;
    std::shared_ptr<pf::AudioClip> soundInventory;
    std::shared_ptr<pf::AudioClip> soundSecurity;
    std::shared_ptr<pf::AudioClip> soundReadScrapbook;
    pf::Ref<pf::Button> uiButtonInventory;
    pf::Ref<pf::Button> uiButtonSecurity;
    pf::Ref<pf::Button> uiButtonSecurityCloset;
    std::shared_ptr<pf::Sprite> uiButtonInventoryToggled;
    std::shared_ptr<pf::Sprite> uiButtonSecurityToggled;
    std::shared_ptr<pf::Sprite> uiButtonInventoryBase;
    std::shared_ptr<pf::Sprite> uiButtonSecurityBase;
    pf::Ref<pf::SceneObject> uiScrapbookButton;
    pf::Ref<pf::SceneObject> uiInventoryPanel;
    pf::Ref<pf::SceneObject> uiScrapbookPanel;
    std::vector<pf::Ref<pf::Image>> inventoryImages;
    std::vector<pf::Ref<pf::Image>> inventorySelectionImages;
    std::shared_ptr<pf::Sprite> inventoryNoItem;
    pf::Ref<pf::Text> uiInventoryItemTitle;
    pf::Ref<pf::Text> uiInventoryItemDescription;
    pf::Ref<UiEntering> uiNowEntering;
    pf::Ref<UiRadio> uiRadio;
    pf::Ref<UiVitals> uiVitals;
    pf::Ref<UiScrapbook> uiScrapbook;
    pf::Ref<UiSettings> uiSettings;
    pf::Ref<pf::SceneObject> uiJoystickLeft;
    pf::Ref<pf::SceneObject> scrapbookObject;
    pf::Ref<pf::SceneObject> uiButtonSecurityTabletButton;
    pf::Ref<UiSecurityTablet> uiSecurityTablet;
    pf::Ref<pf::SceneObject> uiInventoryButtonUse;
    pf::Ref<pf::SceneObject> uiInventoryButtonDrop;
    bool inventoryUp = false;
    bool securityUp = false;
    bool keypadUp = false;
    pf::Ref<UiDoorCode> uiDoorCode;
    std::vector<pf::Ref<pf::Image>> storageBoxImages;
    bool isUsingStorageBox = false;
    pf::Ref<pf::Text> storageBoxPageDisplay;
    std::shared_ptr<pf::Sprite> uiBackgroundInventory;
    std::shared_ptr<pf::Sprite> uiBackgroundStorageBox;
    pf::Ref<pf::Image> uiInventoryBackground;
    pf::Ref<pf::Text> uiInventoryHeader;
    pf::Ref<pf::SceneObject> uiStorageBoxPanel;
    std::shared_ptr<pf::AudioClip> soundStorageOpen;
    std::shared_ptr<pf::AudioClip> soundStorageClose;
    std::shared_ptr<pf::AudioClip> soundStorageSwapItem;
    std::shared_ptr<pf::AudioClip> soundStoragePageSwap;
    pf::Ref<Interactive> callbackBox;  // the storage box the screen was opened from
    std::vector<pf::Ref<pf::SceneObject>> uiGameplayElements;
    pf::Ref<pf::SceneObject> uiClosetLeaveButton;
    pf::Ref<pf::Text> debugText;
    pf::Ref<pf::Text> debugText2;

    static constexpr const char* kMoveTutorialText = "Use the Joystick to move...";
    static constexpr int kKeyPromptText = 53;  // "Needs key..." in the other languages
    static constexpr float kKeyPromptSeconds = 1.0f;
    static constexpr float kFlashRed = 0.5f;
    static constexpr float kFlashGreen = 1.0f;
    static constexpr float kFlashBlue = 0.5f;

    // --- timed prompts ---
    // The string id's text (translation-safe font outside English) for `displayTime` seconds.
    void DisplayGenericPrompt(int index, float displayTime);
    // "Needs <name> key..." ("Needs key..." without a name) for a second; outside English the
    // table's text for the same, whatever the name.
    void DisplayKeyPrompt(const std::string& keyName);
    // The inventory screen's prompt, hidden by the same timers.
    void DisplayInventoryPrompt(int index, float displayTime);
    // Counts the prompts' time down and hides each once its time has run out.
    void UpdateTimers();

    // --- tutorial line and panels ---
    // The text is shown as given (tutorial lines are not translated); the tag says what clears it.
    void DisplayTutorialPrompt(const std::string& text, TutorialPrompt prompt);
    void ClearTutorialPrompt();
    // Shows the Ruveva tutorial and pauses the game until CloseTutorial.
    void ShowTutorialRuveva();
    // Shows the security tablet's tutorial and pauses the game until CloseTutorial.
    void ShowTutorialSecurity();
    // Closes whichever tutorial panel is up and resumes the game.
    void CloseTutorial();
    void ClickSound();

    // --- gameplay elements ---
    // Hides the gameplay elements (and the touch controls with includeControls); a joystick
    // hidden under a finger lets go.
    void HideGameplayElements(bool includeControls);
    void RevealGameplayElements(bool flashSanity);
    void SetGameplayElementsVisible(bool setTo);
    // Shows or hides the closet's leave button; a raised tablet is lowered with it.
    void ToggleClosetLeaveButton();
    // The sanity highlight flashes green and fades out over a second.
    pf::Sequence FlashSanityTimed();

    // --- modal screens ---
    bool ElementInUse() const { return inventoryUp || securityUp || keypadUp; }
    // Opens the keypad panel with the first four digits of `code` for the keypad `callback`.
    void RequestDoorCode(const std::vector<int>& code, pf::Ref<DoorCode> callback);
    void DoorCodeEnd();
    void ToggleSettings();
    // Raises or lowers the security tablet.
    void ToggleSecurity();
    // Lowers the tablet at once, also in the middle of its raise (a grab, a level change).
    void CloseSecurity();
    // Opens or closes the inventory; the joystick comes back on closing only with redrawJoystick.
    void ToggleInventory(bool redrawJoystick);
    // Opens the scrapbook screen with the journal book over the inventory, and closes it back
    // onto the inventory (UiControllerScrapbook.cpp).
    void ActivateScrapbook();
    void DeactivateScrapbook();
    void DebugText(const std::string& display);
    void DebugTextAlt(const std::string& display);

    // --- inventory and storage-box screens ---
    static constexpr int kStorageBoxHeaderText = 23;  // "STORAGE BOX"
    static constexpr int kInventoryHeaderText = 59;   // "INVENTORY"
    static constexpr int kStorageFullText = 63;       // "STORAGE BOX IS FULL"
    static constexpr int kInventoryFullText = 64;     // "Inventory full!"
    static constexpr float kStoragePromptSeconds = 1.0f;
    static constexpr float kStorageReadyDelay = 0.4f;
    static constexpr int kStoragePages = 8;
    // No selection: the Use and Drop buttons hidden, the name and description empty.
    void ItemClearSelection();
    // Every slot's picture (and the storage page's, in storage mode).
    void RedrawInventory();
    void RedrawStorageBox();
    // A slot tapped: in storage mode the item goes into the box, otherwise it is selected.
    void ItemButtonClicked(int index);
    void InventoryUseItem();
    void InventoryDropItem();
    // A storage slot of the shown page tapped: its item comes back into the inventory.
    void StorageButtonClicked(int index);
    void NextPage();
    void PreviousPage();
    // The player tapped a storage box: the screen opens in storage mode for it.
    void StorageBoxUsed(pf::Ref<Interactive> c);
    // Opens or closes the storage-box screen; closing lets the box be tapped again shortly.
    void ToggleStorageBox();
    pf::Sequence ReactivateStorage();
    // Shows the storage-box tutorial and pauses the game until CloseTutorial.
    void ShowTutorialStorageBox();

    static void DescribeFields(pf::FieldTable<UiController>& t);
    static void DescribeActions(pf::ActionTable<UiController>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    static void CountDown(float& displayTime, const pf::Ref<pf::Text>& prompt);
    static void SetShown(const pf::Ref<pf::SceneObject>& object, bool shown);
    void SetButtonFace(const pf::Ref<pf::Button>& button, const std::shared_ptr<pf::Sprite>& face);
    void PlayUi(const std::shared_ptr<pf::AudioClip>& clip);
    // The screen's header for its mode, in the current language.
    void RefreshInventoryLabels();

    bool scrapbookButtonWasShown_ = false;
};

}  // namespace rv

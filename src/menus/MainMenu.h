#pragma once
#include <memory>
#include <string>
#include <vector>

#include "menus/PagesLevelInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

class CRTEffect;
class UiSettings;

// The title screen: the sign-in panel shown at start, the first-run language choice, the story
// (continue, or a new game after a confirmation), the pages maps with their best times, the
// settings and the clear-save confirmation, the online service's screens, and the ambient
// flicker and Ruveva flashes. On the report screen it serves the way back to the title.
class MainMenu : public pf::Component {
public:
    pf::Ref<pf::SceneObject> mainMenu;
    pf::Ref<pf::SceneObject> pagesMenu;
    pf::Ref<pf::SceneObject> settingsMenu;
    pf::Ref<pf::SceneObject> deleteSaveMenu;
    pf::Ref<pf::SceneObject> reportMenu;
    pf::Ref<pf::SceneObject> languageMenu;
    pf::Ref<pf::SceneObject> pagesPlayButton;
    pf::Ref<pf::Text> pagesBestTime;
    pf::Ref<pf::Image> transitionImage;
    pf::Ref<pf::SceneObject> ruvevaObject;
    pf::Ref<CRTEffect> crt;
    std::shared_ptr<pf::AudioClip> clickSound;    // a press that opens a panel or picks a map
    std::shared_ptr<pf::AudioClip> confirmSound;  // one that commits: play, a language, yes (else the click)
    std::shared_ptr<pf::AudioClip> backSound;     // one that goes back to the main panel (else the click)
    pf::Ref<pf::AudioSource> mainSource;
    pf::Color toggleButtonNormal{1.0f};
    pf::Color toggleButtonSelected{1.0f};
    pf::Ref<pf::SceneObject> loadingGraphic;
    bool inPagesMenu = false;
    pf::Ref<UiSettings> settings;
    bool settingsUp = false;
    std::vector<PagesLevelInfo> pagesLevels;
    pf::Ref<pf::SceneObject> backgroundObject;
    int currentPagesLevel = 1;
    pf::Ref<pf::SceneObject> googlePlayLoginPanel;
    pf::Ref<pf::Text> googlePlayLoginStatus;
    pf::Ref<pf::SceneObject> googlePlayLogin;
    std::vector<pf::Ref<pf::SceneObject>> googlePlaySpecial;
    // NEW GAME beside the story button while a save exists, with its question before the save goes.
    // `newGameButton` is the row of the two shown while a save exists, `storyOnlyButton` the
    // story button shown alone otherwise.
    pf::Ref<pf::SceneObject> newGameButton;
    pf::Ref<pf::SceneObject> storyOnlyButton;
    pf::Ref<pf::SceneObject> newGameConfirmMenu;

    static constexpr float kFadeSeconds = 2.5f;
    static constexpr float kRevealDelay = 2.5f;
    static constexpr const char* kNoTime = "--/--";

    // --- start-up and sign-in ---
    void LoginSuccess();
    void LoginFailed();
    void AlreadyLoggedIn();
    void SignInToGooglePlay();
    void CheckLanguage();
    // --- language ---
    void GotoLanguage();
    void SetLanguage(int setTo);
    // --- story ---
    void StartGame();
    void GotoDeleteSaveMenu();
    void ClearSaveData();
    void AskNewGame();
    void ConfirmNewGame();
    // --- pages mode ---
    void GotoPages();
    void GotoPagesLevel(int index);
    void ClearAllPagesSelection();
    void PagesSetLevel(int index);
    void PlayPages();
    // --- settings and online screens ---
    void GotoSettings();
    void GotoMain();
    void LoadLeaderboard();
    void LoadAchievements();
    // --- report scene ---
    void GotoMainMenuFromReport();

    // The best time of map 1..5 from the score store in the clock format, "--/--" without one.
    static std::string BestTimeText(int map);

    static void DescribeFields(pf::FieldTable<MainMenu>& t);
    static void DescribeActions(pf::ActionTable<MainMenu>& t);

protected:
    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    // Each press plays exactly one of the three sounds on `mainSource`.
    void Click();
    void ConfirmClick();
    void BackClick();
    void PlayPress(const std::shared_ptr<pf::AudioClip>& sound);
    // The main panel again, every other panel closed (the settings saved on the way).
    void ReturnToMain();
    static void Show(const pf::Ref<pf::SceneObject>& object, bool shown);
    bool HasStorySave() const;
    void ShowStoryButtons();
    pf::Sequence DelayRevealMenu(bool showLoginButton);
    pf::Sequence MainMenuAnimations();
    pf::Sequence FlashGlitch();
    pf::Sequence MenuFade();
    pf::Sequence StartTheGame(int scene);
    pf::Sequence PlayPagesTimed();
    pf::Sequence ExitReport();
    void SetFlicker(float amount);
    // Escape (Back) closes the top panel.
    void Back();

    bool leaving_ = false;  // a fade towards another scene runs
};

}  // namespace rv

/*
 * Runs the title menu and the report scene's exit by showing and hiding panels. Button actions
 * switch panels directly, while sign-in results, fades and scene changes run as sequences.
 * ReturnToMain is the common way back: it saves open settings, undoes the pages view and closes
 * the sub-panels. Starting a game or leaving the report sets leaving_, which blocks further starts
 * and Escape until the new scene loads. Most object references are optional and skipped when null.
 */
#include "menus/MainMenu.h"

#include <algorithm>

#include "core/SceneIndex.h"
#include "hud/ClockText.h"
#include "localization/GlobalStringDatabase.h"
#include "menus/GameSettings.h"
#include "menus/GooglePlayController.h"
#include "menus/OnlineServiceScreen.h"
#include "menus/UiSettings.h"
#include "persistence/SaveState.h"
#include "persistence/SaveStateLight.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "security/CRTEffect.h"

namespace rv {

namespace {
// String ids of the sign-in status texts, passed to GetString.
constexpr int kConnecting = 0, kFailedToConnect = 1, kConnected = 2;
}

void MainMenu::Show(const pf::Ref<pf::SceneObject>& object, bool shown) {
    // Accepts a null reference, so a scene can leave out panels it does not use.
    if (object) object->SetActive(shown);
}

void MainMenu::PlayPress(const std::shared_ptr<pf::AudioClip>& sound) {
    // A missing confirm or back sound falls back to the click sound. If that is missing too,
    // nothing plays.
    const std::shared_ptr<pf::AudioClip>& clip = sound ? sound : clickSound;
    if (mainSource && clip) mainSource->PlayOneShot(clip);
}

void MainMenu::Click() { PlayPress(clickSound); }
void MainMenu::ConfirmClick() { PlayPress(confirmSound); }
void MainMenu::BackClick() { PlayPress(backSound); }

// ---- start-up and sign-in ----

void MainMenu::OnFirstTick() {
    // A run played with the mouse leaves it locked to the view; menus need it back.
    pf::Input::SetCursorLockState(pf::CursorLockMode::None);
    pf::Input::SetCursorVisible(true);
    StartSequence(MainMenuAnimations());
    if (googlePlayLoginStatus && GlobalStringDatabase::main)
        googlePlayLoginStatus->SetText(GlobalStringDatabase::main->GetString(kConnecting));
    // Chosen on the first tick already, so the right story button is set before the main panel is
    // revealed.
    ShowStoryButtons();
}

void MainMenu::LoginSuccess() {
    if (googlePlayLoginStatus && GlobalStringDatabase::main)
        googlePlayLoginStatus->SetText(GlobalStringDatabase::main->GetString(kConnected));
    // The argument asks whether the login button is needed: false after a success, true after a
    // failure.
    StartSequence(DelayRevealMenu(false));
}

void MainMenu::LoginFailed() {
    if (googlePlayLoginStatus && GlobalStringDatabase::main)
        googlePlayLoginStatus->SetText(GlobalStringDatabase::main->GetString(kFailedToConnect));
    StartSequence(DelayRevealMenu(true));
}

pf::Sequence MainMenu::DelayRevealMenu(bool showLoginButton) {
    // Leaves the status text readable for a moment before the panel goes away.
    co_await pf::WaitSeconds{kRevealDelay};
    Show(googlePlayLoginPanel, false);
    CheckLanguage();
    // The online buttons and the login button exclude each other: the first need a signed-in
    // player, the second offers another try.
    for (const auto& special : googlePlaySpecial) Show(special, !showLoginButton);
    Show(googlePlayLogin, showLoginButton);
}

void MainMenu::AlreadyLoggedIn() {
    // Skips the status text and the reveal delay, since the kept controller does not sign in again
    // for a later title screen.
    Show(googlePlayLoginPanel, false);
    CheckLanguage();
}

void MainMenu::SignInToGooglePlay() {
    if (googlePlayLoginStatus) googlePlayLoginStatus->SetText("[CONNECTING]");
    Show(googlePlayLoginPanel, true);
    Show(mainMenu, false);
    // The answer comes back through LoginSuccess or LoginFailed, which close the login panel
    // again.
    if (GooglePlayController::main)
        GooglePlayController::main->SignIn();
    else
        pf::Log::Error("No online games service controller to sign in with");
}

void MainMenu::CheckLanguage() {
    // Without a settings object the language counts as never chosen, so the language panel opens
    // instead of the main menu.
    const bool neverChosen = !GameSettings::main || GameSettings::main->language == -1;
    if (neverChosen)
        Show(languageMenu, true);
    else {
        ShowStoryButtons();
        Show(mainMenu, true);
    }
}

// ---- language ----

void MainMenu::GotoLanguage() {
    Click();
    Show(mainMenu, false);
    Show(languageMenu, true);
}

void MainMenu::SetLanguage(int setTo) {
    ConfirmClick();
    if (GameSettings::main) {
        GameSettings::main->SetLanguage(setTo);
        // SetLanguage only stores the choice. It has to reach the string table before the main
        // menu is shown, because labels translate themselves as they become active.
        GameSettings::main->UpdateLanguage();
    }
    Show(languageMenu, false);
    ShowStoryButtons();
    Show(mainMenu, true);
}

// ---- story ----

bool MainMenu::HasStorySave() const { return SaveState::main && SaveState::main->HasSave(); }

void MainMenu::ShowStoryButtons() {
    // One of the two buttons is shown and the other hidden, depending on the save. Call this again
    // whenever a save may have been cleared.
    const bool saved = HasStorySave();
    Show(newGameButton, saved);
    Show(storyOnlyButton, !saved);
}

void MainMenu::StartGame() {
    // A second press during the fade would otherwise start a second fade and scene load.
    if (leaving_) return;
    ConfirmClick();
    // The same button continues a saved story or begins a new one.
    StartSequence(StartTheGame(HasStorySave() ? SceneIndex::Continue : SceneIndex::NewStory));
    Show(mainMenu, false);
}

void MainMenu::AskNewGame() {
    Click();
    Show(mainMenu, false);
    Show(newGameConfirmMenu, true);
}

void MainMenu::ConfirmNewGame() {
    if (leaving_) return;
    ConfirmClick();
    // The old save is cleared before the new story scene loads, so that scene does not start with
    // it still present.
    if (SaveState::main) SaveState::main->ClearSave();
    Show(newGameConfirmMenu, false);
    StartSequence(StartTheGame(SceneIndex::NewStory));
}

pf::Sequence MainMenu::StartTheGame(int scene) {
    // Set before the first wait, so that input during the fade is already refused.
    leaving_ = true;
    co_await MenuFade();
    co_await pf::NextFrame{};
    Show(loadingGraphic, true);
    // Gives the loading graphic a frame on screen before the load begins.
    co_await pf::NextFrame{};
    pf::SceneManager::Load(scene);
}

void MainMenu::GotoDeleteSaveMenu() {
    Click();
    Show(deleteSaveMenu, true);
    Show(settingsMenu, false);
}

void MainMenu::ClearSaveData() {
    ConfirmClick();
    if (SaveState::main) SaveState::main->ClearSave();
    // Calls ReturnToMain and not GotoMain, so the back sound does not play over the confirm sound.
    ReturnToMain();
}

// ---- pages mode ----

void MainMenu::GotoPages() {
    Show(pagesPlayButton, true);
    // Opens with the first map selected, which also sets its best time and plays the click.
    GotoPagesLevel(0);
    StartSequence(FlashGlitch());
    inPagesMenu = true;
    Show(mainMenu, false);
    Show(pagesMenu, true);
    Show(backgroundObject, false);
}

void MainMenu::GotoPagesLevel(int index) {
    Click();
    // Clears before the range check, so a bad index leaves no map highlighted, while
    // currentPagesLevel keeps its earlier value.
    ClearAllPagesSelection();
    if (index < 0 || index >= static_cast<int>(pagesLevels.size())) {
        pf::Log::Error("There is no pages map " + std::to_string(index + 1) + " on this menu");
        return;
    }
    PagesLevelInfo& level = pagesLevels[static_cast<std::size_t>(index)];
    Show(level.backgroundDisplay, true);
    if (level.buttonDisplay) {
        // The colours are edited in a local copy, so they take effect only through SetColors.
        pf::ColorBlock colors = level.buttonDisplay->colors();
        colors.normalColor = toggleButtonSelected;
        level.buttonDisplay->SetColors(colors);
    }
    // Buttons count from 0 and maps from 1: index 2 selects map 3.
    PagesSetLevel(index + 1);
}

void MainMenu::ClearAllPagesSelection() {
    // Each change of selection flashes the screen, and so does leaving the pages menu.
    StartSequence(FlashGlitch());
    for (PagesLevelInfo& level : pagesLevels) {
        if (level.buttonDisplay) {
            pf::ColorBlock colors = level.buttonDisplay->colors();
            colors.normalColor = toggleButtonNormal;
            level.buttonDisplay->SetColors(colors);
        }
        Show(level.backgroundDisplay, false);
    }
}

std::string MainMenu::BestTimeText(int map) {
    // Checked before the array access below, which reads times[map - 1]: map 5 uses the last
    // entry, index 4.
    if (map < 1 || map > 5 || !SaveStateLight::main) return kNoTime;
    const GameDataLight& d = SaveStateLight::main->coreGameLightData;
    const std::int32_t times[] = {d.topScore_pages01, d.topScore_pages02, d.topScore_pages03, d.topScore_pages04,
                                  d.topScore_pages05};
    const std::int32_t best = times[map - 1];
    // A stored 0 means the map has no time yet, so it is not shown as a clock value.
    return best == 0 ? kNoTime : ClockText(best);
}

void MainMenu::PagesSetLevel(int index) {
    currentPagesLevel = index;
    if (pagesBestTime) pagesBestTime->SetText(BestTimeText(index));
}

void MainMenu::PlayPages() {
    if (leaving_) return;
    // A negative scene means there is no such map. Testing it before hiding the panels keeps the
    // menu usable after a refusal.
    if (SceneIndex::PagesMap(currentPagesLevel) < 0) {
        pf::Log::Error("There is no pages map " + std::to_string(currentPagesLevel) + " to play");
        return;
    }
    ConfirmClick();
    Show(pagesMenu, false);
    Show(pagesPlayButton, false);
    StartSequence(PlayPagesTimed());
}

pf::Sequence MainMenu::PlayPagesTimed() {
    const int scene = SceneIndex::PagesMap(currentPagesLevel);
    // Waits for the whole start sequence, so pages maps share the story's fade, loading graphic
    // and leaving_ flag.
    co_await StartTheGame(scene);
}

// ---- settings and online screens ----

void MainMenu::GotoSettings() {
    // Tells ReturnToMain that there are settings to save.
    settingsUp = true;
    if (settings) {
        // The controls are filled before the panel appears, so it does not open with old values.
        settings->SetSliders();
        settings->UpdateSettingsText();  // the value labels in the language chosen since
    }
    Click();
    Show(mainMenu, false);
    Show(settingsMenu, true);
}

void MainMenu::GotoMain() {
    BackClick();
    ReturnToMain();
}

void MainMenu::ReturnToMain() {
    // The flag limits the save to visits to the settings. Other ways back to the main menu write
    // nothing to the store.
    if (settingsUp) {
        if (GameSettings::main) GameSettings::main->SaveSettings();
        settingsUp = false;
    }
    // Resets the map highlights and brings back the background that GotoPages hid. Clearing the
    // flag also lets the ambient effects resume.
    if (inPagesMenu) {
        ClearAllPagesSelection();
        Show(backgroundObject, true);
        inPagesMenu = false;
    }
    Show(deleteSaveMenu, false);
    Show(settingsMenu, false);
    Show(pagesMenu, false);
    Show(pagesPlayButton, false);
    Show(newGameConfirmMenu, false);
    Show(languageMenu, false);
    ShowStoryButtons();
    Show(mainMenu, true);
}

void MainMenu::LoadLeaderboard() {
    if (GooglePlayController::main) GooglePlayController::main->ShowLeaderboardsUI();
}

void MainMenu::LoadAchievements() {
    if (GooglePlayController::main) GooglePlayController::main->ShowAchivementsUI();
}

// ---- report scene ----

void MainMenu::GotoMainMenuFromReport() {
    // Keeps a second press from starting another exit while the report fades.
    if (leaving_) return;
    BackClick();
    Show(reportMenu, false);
    StartSequence(ExitReport());
}

pf::Sequence MainMenu::ExitReport() {
    leaving_ = true;
    co_await MenuFade();
    pf::SceneManager::Load(SceneIndex::Title);
}

// ---- fades and ambience ----

pf::Sequence MainMenu::MenuFade() {
    float t = 0.0f;
    if (transitionImage) transitionImage->object().SetActive(true);
    for (;;) {
        const float dt = pf::Time::deltaTime();
        t += dt;
        // Volume falls by one unit per second and stops at 0: from 0.5 it is silent after about
        // half a second, from 1.0 after a full one.
        if (mainSource) mainSource->volume = std::max(0.0f, mainSource->volume - dt);
        // Alpha equals the elapsed seconds, capped at 1, so the screen is fully black after one
        // second.
        if (transitionImage) transitionImage->SetColor(pf::Color(0.0f, 0.0f, 0.0f, pf::Mathf::Clamp01(t)));
        co_await pf::NextFrame{};
        // Tested after the wait, so the last colour set has had a frame before the caller goes on.
        if (t >= kFadeSeconds) break;
    }
}

void MainMenu::SetFlicker(float amount) {
    if (crt) crt->flickerAmount = amount;
}

pf::Sequence MainMenu::MainMenuAnimations() {
    pf::Random& random = pf::Random::Global();
    for (;;) {
        co_await pf::WaitSeconds{random.Range(4.0f, 8.0f)};
        // Skips the effect while the pages menu is up and draws a new wait of 4 to 8 s.
        if (inPagesMenu) continue;
        // A draw up to 60 gives the longer screen flicker, a higher one the brief glimpse of
        // ruvevaObject.
        if (random.Range(0, 100) <= 60) {
            SetFlicker(1.0f);
            float duration = random.Range(0.25f, 0.8f);
            while (duration > 0.0f) {
                // Counts down by frame time, so the flicker lasts its 0.25 to 0.8 s whatever the
                // frame rate, with a new strength each frame.
                duration -= pf::Time::deltaTime();
                SetFlicker(random.Range(0.1f, 1.0f));
                co_await pf::NextFrame{};
            }
            // Without this reset the last random strength would stay on the screen.
            SetFlicker(0.0f);
        } else {
            Show(ruvevaObject, true);
            co_await pf::WaitSeconds{random.Range(0.02f, 0.08f)};
            Show(ruvevaObject, false);
        }
    }
}

pf::Sequence MainMenu::FlashGlitch() {
    SetFlicker(1.0f);
    // Runs beside the caller, so the panel switch itself does not wait for the 0.1 s flash.
    co_await pf::WaitSeconds{0.1f};
    SetFlicker(0.0f);
}

// ---- Escape and Back ----

void MainMenu::OnFrameTick() {
    if (pf::Input::GetKeyDown(pf::KeyCode::Escape)) Back();
}

void MainMenu::Back() {
    // While the online service screen is open, Escape must not also close the menu panel behind
    // it.
    if (leaving_ || (OnlineServiceScreen::main && OnlineServiceScreen::main->isOpen())) return;
    // The language panel is not among these, so Escape does nothing there. On the main panel there
    // is nothing to go back to.
    const bool onSubPanel = (settingsMenu && settingsMenu->activeSelf()) || (pagesMenu && pagesMenu->activeSelf()) ||
                            (deleteSaveMenu && deleteSaveMenu->activeSelf()) ||
                            (newGameConfirmMenu && newGameConfirmMenu->activeSelf());
    if (onSubPanel) GotoMain();
}

void MainMenu::DescribeFields(pf::FieldTable<MainMenu>& t) {
    // The quoted names are the keys scene data uses, so renaming a member must not change its
    // string.
    t.Field("mainMenu", &MainMenu::mainMenu);
    t.Field("pagesMenu", &MainMenu::pagesMenu);
    t.Field("settingsMenu", &MainMenu::settingsMenu);
    t.Field("deleteSaveMenu", &MainMenu::deleteSaveMenu);
    t.Field("reportMenu", &MainMenu::reportMenu);
    t.Field("languageMenu", &MainMenu::languageMenu);
    t.Field("pagesPlayButton", &MainMenu::pagesPlayButton);
    t.Field("pagesBestTime", &MainMenu::pagesBestTime);
    t.Field("transitionImage", &MainMenu::transitionImage);
    t.Field("ruvevaObject", &MainMenu::ruvevaObject);
    t.Field("crt", &MainMenu::crt);
    t.Field("clickSound", &MainMenu::clickSound);
    t.Field("confirmSound", &MainMenu::confirmSound);
    t.Field("backSound", &MainMenu::backSound);
    t.Field("mainSource", &MainMenu::mainSource);
    t.Field("toggleButtonNormal", &MainMenu::toggleButtonNormal);
    t.Field("toggleButtonSelected", &MainMenu::toggleButtonSelected);
    t.Field("loadingGraphic", &MainMenu::loadingGraphic);
    t.Field("settings", &MainMenu::settings);
    t.Field("pagesLevels", &MainMenu::pagesLevels);
    t.Field("backgroundObject", &MainMenu::backgroundObject);
    t.Field("googlePlayLoginPanel", &MainMenu::googlePlayLoginPanel);
    t.Field("googlePlayLoginStatus", &MainMenu::googlePlayLoginStatus);
    t.Field("googlePlayLogin", &MainMenu::googlePlayLogin);
    t.Field("googlePlaySpecial", &MainMenu::googlePlaySpecial);
    t.Field("newGameButton", &MainMenu::newGameButton);
    t.Field("storyOnlyButton", &MainMenu::storyOnlyButton);
    t.Field("newGameConfirmMenu", &MainMenu::newGameConfirmMenu);
}

void MainMenu::DescribeActions(pf::ActionTable<MainMenu>& t) {
    // Actions are found by these strings, so keep them when a method is renamed. SetLanguage and
    // GotoPagesLevel also need an integer argument.
    t.Action("SignInToGooglePlay", &MainMenu::SignInToGooglePlay);
    t.Action("GotoLanguage", &MainMenu::GotoLanguage);
    t.Action("SetLanguage", &MainMenu::SetLanguage);
    t.Action("StartGame", &MainMenu::StartGame);
    t.Action("GotoDeleteSaveMenu", &MainMenu::GotoDeleteSaveMenu);
    t.Action("ClearSaveData", &MainMenu::ClearSaveData);
    t.Action("AskNewGame", &MainMenu::AskNewGame);
    t.Action("ConfirmNewGame", &MainMenu::ConfirmNewGame);
    t.Action("GotoPages", &MainMenu::GotoPages);
    t.Action("GotoPagesLevel", &MainMenu::GotoPagesLevel);
    t.Action("PlayPages", &MainMenu::PlayPages);
    t.Action("GotoSettings", &MainMenu::GotoSettings);
    t.Action("GotoMain", &MainMenu::GotoMain);
    t.Action("LoadLeaderboard", &MainMenu::LoadLeaderboard);
    t.Action("LoadAchievements", &MainMenu::LoadAchievements);
    t.Action("GotoMainMenuFromReport", &MainMenu::GotoMainMenuFromReport);
}

}  // namespace rv

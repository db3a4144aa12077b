/*
 * Switches the HUD and the player into pages mode at level start, and closes a finished pages run.
 * ConfigureMode works through the singletons of other components and skips whatever is absent.
 * EndPagesGame stores the result at once, then leaves the slow part, fade and scene change, to a
 * timed sequence.
 */
#include "menus/GameMode.h"

#include "audio/AudioController.h"
#include "core/SceneIndex.h"
#include "core/Singleton.h"
#include "hud/UiController.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "levels/LevelController.h"
#include "persistence/GPGSIds.h"
#include "persistence/OnlineGamesService.h"
#include "persistence/ScoreController.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/object/SceneObject.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"
#include "security/UiSecurityTablet.h"

namespace rv {

pf::Ref<GameMode> GameMode::main;

void GameMode::OnCreate() { ClaimSingleton(main, this); }

// ConfigureMode silently skips a singleton that is still null, so it has to run after the HUD and
// the player have set theirs.
void GameMode::OnFirstTick() {
    if (isPagesMode) ConfigureMode();
}

void GameMode::ConfigureMode() {
    if (UiController* ui = UiController::ui.get()) {
        // Each part is tested on its own, so a HUD lacking one of them still gets the other
        // changes.
        if (UiVitals* vitals = ui->uiVitals.get()) {
            if (vitals->uiFortuneAmount) vitals->uiFortuneAmount->object().SetActive(false);
            if (vitals->uiPagesMode) vitals->uiPagesMode->SetActive(true);
        }
        if (ui->uiButtonSecurityTabletButton) ui->uiButtonSecurityTabletButton->SetActive(true);
        // The pages tablet shows its feeds without naming the cameras.
        if (ui->uiSecurityTablet && ui->uiSecurityTablet->uiCurrentCameraName)
            ui->uiSecurityTablet->uiCurrentCameraName->object().SetActive(false);
        if (ui->uiScrapbookButton) ui->uiScrapbookButton->SetActive(false);
    }
    if (PlayerController::main && PlayerController::main->playerVitalsComponent)
        PlayerController::main->playerVitalsComponent->ActivatePagesMode();
}

void GameMode::EndPagesGame(int t) {
    if (AudioController::main) AudioController::main->StingMusicOff();
    if (pagesLevelIndex < 1 || pagesLevelIndex > 5) {
        // A board the score store does not have: nothing is handed over rather than a wrong one.
        pf::Log::Error("Pages map " + std::to_string(pagesLevelIndex) + " has no scoreboard; the time is not kept");
    } else if (ScoreController::main) {
        // The time and the map index belong together: a run of 240 on map 3 leaves currentScore
        // 240 with mode index 3.
        ScoreController::main->currentScore = t;
        ScoreController::main->currentGameModeIndex = pagesLevelIndex;
    }
    // The achievement and the exit do not depend on the score, so a map without a scoreboard still
    // reaches the report.
    OnlineGamesService::Current().UnlockAchivement(GPGSIds::achievement_collector);
    StartSequence(EndPagesGameTimed());
}

pf::Sequence GameMode::EndPagesGameTimed() {
    // The waits add up: 6 s before the fades begin, then 2 s for them to play, so the report loads
    // 8 s after the call.
    co_await pf::WaitSeconds{6.0f};
    if (LevelController::main) LevelController::main->ExitAudioFade();
    if (UiController::ui && UiController::ui->transitions) UiController::ui->transitions->FadeIn();
    co_await pf::WaitSeconds{2.0f};
    pf::SceneManager::Load(SceneIndex::Report);
}

void GameMode::DescribeFields(pf::FieldTable<GameMode>& t) {
    t.Field("pagesLevelIndex", &GameMode::pagesLevelIndex);
    t.Field("isPagesMode", &GameMode::isPagesMode);
}

}  // namespace rv

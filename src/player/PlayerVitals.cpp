/*
 * Keeps the player's sanity and fortune, and runs the pages game's count and clock. The methods
 * that change a number also refresh its HUD label, and a missing HUD leaves the number changed but
 * not shown. Sanity drains pass through DrainIgnored first, while grants and direct updates do
 * not. In the pages game the clock and CollectPage can each release the Ruveva, and the last page
 * stops the clock by clearing pagesGameActive.
 */
#include "player/PlayerVitals.h"

#include <algorithm>
#include <string>

#include "audio/AudioController.h"
#include "core/Units.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "localization/GlobalStringDatabase.h"
#include "menus/GameMode.h"
#include "monster/AiController.h"
#include "platform/object/SceneObject.h"
#include "player/PlayerController.h"

namespace rv {

namespace {

UiVitals* Hud() { return UiController::ui ? UiController::ui->uiVitals.get() : nullptr; }

Ruveva* LevelRuveva() { return AiController::ai ? AiController::ai->ruveva.get() : nullptr; }

bool PlayerSeized() { return PlayerController::main && PlayerController::main->beingGrabbedByRuveva; }

void ShowPrompt(int stringId, float seconds) {
    if (UiController::ui) UiController::ui->DisplayGenericPrompt(stringId, seconds);
}

}  // namespace

void PlayerVitals::OnFirstTick() {
    SetFortuneText();
    SetSanityText();
}

// One of three states is enough to block a drain: the player is seized, the Ruveva is frozen by an
// effigy, or the sanity powerup is active.
bool PlayerVitals::DrainIgnored() const {
    if (PlayerSeized()) return true;
    if (Ruveva* ruveva = LevelRuveva(); ruveva && ruveva->frozenByEffigy) return true;
    return PlayerController::main && PlayerController::main->powerupProtectedBySanityProtect;
}

void PlayerVitals::SubtractSanity(float delta) {
    if (DrainIgnored()) return;
    // There is no lower clamp, so sanity can go below zero. Dropping from 60 to 15 shows the first
    // warning, and the second comes with the next drain that is not ignored.
    currentSanity -= delta;
    SetSanityText();
    // At most one warning per call: a drain crossing both thresholds shows the first only.
    if (!sanityWarningUsed && currentSanity <= kFirstWarningAt) {
        sanityWarningUsed = true;
        ShowPrompt(kSanityLowText, kWarningSeconds);
    } else if (!sanityAlmostDepletedWarningUsed && currentSanity <= kSecondWarningAt) {
        sanityAlmostDepletedWarningUsed = true;
        ShowPrompt(kAlmostInsaneText, kWarningSeconds);
    }
    // Runs again on each further drain at or below zero, until a grab makes DrainIgnored true.
    if (currentSanity <= 0.0f) DeathByInsanity();
}

void PlayerVitals::GrantSanity(float delta) {
    // 90 plus 25 gives 100. The warning flags stay set, so recovering sanity does not bring a
    // warning back.
    currentSanity = std::min(currentSanity + delta, kMaxSanity);
    SetSanityText();
}

void PlayerVitals::GrantFortune(int amount) {
    currentFortune += amount;
    SetFortuneText();
    if (UiVitals* hud = Hud()) hud->AnimateFortuneOffset(amount);
}

// Sets the value as given: no cap, no warning and no death at zero.
void PlayerVitals::UpdateSanity(float amount) {
    currentSanity = amount;
    SetSanityText();
}

void PlayerVitals::UpdateFortune(int amount) {
    currentFortune = amount;
    SetFortuneText();
}

void PlayerVitals::SetSanityText() {
    UiVitals* hud = Hud();
    // Without the label or the string table the text is skipped, and it catches up on the next
    // call.
    if (!hud || !hud->uiSanityAmount || !GlobalStringDatabase::main) return;
    GlobalStringDatabase::main->SetTextOnUiAdv(*hud->uiSanityAmount, "", WholeNumberText(currentSanity) + "%",
                                               kSanityLabelText);
}

void PlayerVitals::SetFortuneText() {
    UiVitals* hud = Hud();
    if (!hud || !hud->uiFortuneAmount || !GlobalStringDatabase::main) return;
    GlobalStringDatabase::main->SetTextOnUiAdv(*hud->uiFortuneAmount, "", std::to_string(currentFortune),
                                               kFortuneLabelText);
}

void PlayerVitals::DeathByInsanity() {
    Ruveva* ruveva = LevelRuveva();
    // Without a Ruveva in the level, running out of sanity has no further effect.
    if (!ruveva) return;
    // The Ruveva's own tick then finds the player within its grab distance.
    const pf::Transform& self = transform();
    ruveva->transform().SetPosition(self.position() + self.forward() * kDeathPlacement);
}

// Call it once per game: each call starts its own clock, and two would both advance currentTime.
void PlayerVitals::ActivatePagesMode() { StartSequence(PagesModeTimer()); }

pf::Sequence PlayerVitals::PagesModeTimer() {
    while (pagesGameActive) {
        co_await pf::WaitSeconds{1.0f};
        // Checked again after the wait, because the last page may have been collected during it. A
        // seized player only pauses the count; the loop goes on.
        if (!pagesGameActive || PlayerSeized()) continue;
        ++currentTime;
        if (UiVitals* hud = Hud()) hud->UpdatePagesTimer(currentTime);
        // The test is strict, so the release comes at the 61st counted second. The flag keeps the
        // clock from repeating it.
        if (currentTime > kPagesClockReleasesAfter && !setRuvevaActive) {
            setRuvevaActive = true;
            if (AiController::ai) AiController::ai->ActivateRuveva();
        }
    }
}

void PlayerVitals::CollectPage() {
    ++currentPages;
    if (UiVitals* hud = Hud()) hud->UpdatePages(currentPages);
    Ruveva* ruveva = LevelRuveva();
    // Sets the multiplier rather than compounding it: the fourth page gives 1.4, not 1.1 * 1.2 *
    // 1.4.
    auto pace = [ruveva](float multiplier) {
        if (ruveva) ruveva->speedMultiplier = multiplier;
    };
    auto music = [](int stage) {
        if (AudioController::main) AudioController::main->SetMusic(stage);
    };
    // The count already includes this page. Pages beyond the eighth only update the HUD.
    switch (currentPages) {
        case 1:
            // The first page releases the Ruveva at once, even before the clock would.
            if (AiController::ai) AiController::ai->ActivateRuveva();
            break;
        case 2: pace(1.1f); music(1); break;
        case 3: pace(1.2f); break;
        case 4: pace(1.4f); music(2); break;
        case 5: pace(1.6f); break;
        case 6: pace(2.0f); music(3); break;
        case 7: pace(2.4f); break;
        case kPagesToWin:
            // Through the path controller, which leaves a Ruveva that seized the player alone.
            if (AiController::ai) AiController::ai->DisableRuveva();
            // Ends the timer loop, so the clock cannot release the Ruveva again after it was
            // disabled.
            pagesGameActive = false;
            ShowPrompt(kSurvivedText, kSurvivedSeconds);
            if (GameMode::main) GameMode::main->EndPagesGame(currentTime);
            break;
        default: break;
    }
}

void PlayerVitals::DescribeFields(pf::FieldTable<PlayerVitals>& t) {
    t.Field("currentSanity", &PlayerVitals::currentSanity);
    t.Field("currentFortune", &PlayerVitals::currentFortune);
}

}  // namespace rv

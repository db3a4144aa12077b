/*
 * Starts a radio talk and hands out its rewards when the talk ends. TriggerActivate passes this
 * volume to the radio, which reports back through RadioCallbackEnded; derived volumes extend both
 * ends.
 */
#include "story/TriggerRadioTalk.h"

#include "hud/UiController.h"
#include "menus/GooglePlayController.h"
#include "persistence/GPGSIds.h"
#include "story/ScrapbookUnlock.h"
#include "story/UiRadio.h"

namespace rv {

void TriggerRadioTalk::TriggerActivate() {
    if (UiController::ui && UiController::ui->uiRadio) UiController::ui->uiRadio->Talk(talkIndex, this);
    // Runs even when there is no radio to talk.
    PostActivate();
}

void TriggerRadioTalk::RadioCallbackEnded() {
    // -1 means this talk unlocks no entry. The achievement below is decided separately.
    if (unlockScrapbookPage != -1) UnlockScrapbook();
    if (unlockBreakingAndEnteringAchievement && GooglePlayController::main)
        GooglePlayController::main->UnlockAchivement(GPGSIds::achievement_breaking_and_entering);
}

// The result is dropped: an out-of-range page or entry simply unlocks nothing.
void TriggerRadioTalk::UnlockScrapbook() { UnlockScrapbookEntry(unlockScrapbookPage, unlockScrapbookObject); }

void TriggerRadioTalk::DescribeFields(pf::FieldTable<TriggerRadioTalk>& t) {
    t.Inherit<Trigger>();
    t.Field("talkIndex", &TriggerRadioTalk::talkIndex);
    t.Field("unlockBreakingAndEnteringAchievement", &TriggerRadioTalk::unlockBreakingAndEnteringAchievement);
    t.Field("unlockScrapbookPage", &TriggerRadioTalk::unlockScrapbookPage);
    t.Field("unlockScrapbookObject", &TriggerRadioTalk::unlockScrapbookObject);
}

}  // namespace rv

/*
 * Drives the scrapbook pages and the panel on which a letter is read. Every page change goes
 * through ShowPage, which hides all pages and then shows one, with its entries switched on by the
 * flags in the save record. ShowLetter stores what closing has to do, namely the letter to call
 * back, a journal page to go to and an entry to unlock, and EndReadingLetter works from those
 * fields, so it belongs after a ShowLetter. The book's buttons are passed on to the UiJournal
 * reached through UiController.
 */
#include "journal/UiScrapbook.h"

#include "audio/AudioController.h"
#include "hud/UiController.h"
#include "journal/ReadLetter.h"
#include "journal/UiJournal.h"
#include "levels/LevelController.h"
#include "persistence/SaveState.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerControls.h"
#include "player/PlayerLook.h"
#include "story/ScrapbookUnlock.h"

namespace rv {

namespace {
// Has to match the number of arrays listed in EntryUnlocked, which uses it as the bound for its
// page index.
constexpr int kScrapbookPageCount = 8;

// An unset reference is skipped, so a page may lack its panel or some of its pictures.
void SetShown(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Showing the current page again also brings up entries unlocked since it was last drawn.
void UiScrapbook::UpdateInfo() {
    if (locationTitleText) locationTitleText->SetText(LevelController::main ? LevelController::main->levelName : "");
    ShowPage(shownScrapbookPage);
}

void UiScrapbook::HideAll() {
    for (const ScrapbookPage& page : scrapbookPages) {
        SetShown(page.pagePanel, false);
        for (const auto& entry : page.pageObjects) SetShown(entry, false);
    }
}

// The shown page's panel with a picture for each unlocked entry; every other page hidden.
void UiScrapbook::ShowPage(int page) {
    HideAll();
    const int count = static_cast<int>(scrapbookPages.size());
    if (count == 0) return;
    // Wraps in both directions. With 8 pages, 8 becomes 0 and -1 becomes (-1 + 8) % 8 = 7; the
    // added count is needed because % keeps the minus sign of its left side.
    shownScrapbookPage = ((page % count) + count) % count;
    const ScrapbookPage& shown = scrapbookPages[static_cast<std::size_t>(shownScrapbookPage)];
    SetShown(shown.pagePanel, true);
    for (std::size_t i = 0; i < shown.pageObjects.size(); ++i)
        SetShown(shown.pageObjects[i], EntryUnlocked(shownScrapbookPage, static_cast<int>(i)));
    if (pageNumberText) pageNumberText->SetText(std::to_string(shownScrapbookPage + 1) + " / " + std::to_string(count));
}

void UiScrapbook::NextScrapbookPage() { ShowPage(shownScrapbookPage + 1); }
void UiScrapbook::PreviousScrapbookPage() { ShowPage(shownScrapbookPage - 1); }

namespace {
// Looked up on each press instead of being stored. Without a HUD or a book it gives null and the
// journal buttons do nothing.
UiJournal* Book() {
    UiController* ui = UiController::ui.get();
    return ui && ui->scrapbookObject ? ui->scrapbookObject->GetComponent<UiJournal>() : nullptr;
}
}  // namespace

void UiScrapbook::NextJournalPage() {
    if (UiJournal* book = Book()) book->NextPage();
}

void UiScrapbook::PreviousJournalPage() {
    if (UiJournal* book = Book()) book->PreviousPage();
}

void UiScrapbook::CloseScrapbook() {
    if (UiController::ui) UiController::ui->DeactivateScrapbook();
}

// Without a save, or with a page or entry outside the record's arrays, the answer is locked, so a
// picture beyond those bounds stays hidden. Only the value 1 counts as unlocked.
bool UiScrapbook::EntryUnlocked(int page, int entry) {
    if (!SaveState::main || page < 0 || page >= kScrapbookPageCount || entry < 0 ||
        entry >= static_cast<int>(GameData::kScrapbookEntries))
        return false;
    const GameData& d = SaveState::main->coreGameData;
    const std::array<std::int32_t, GameData::kScrapbookEntries>* pages[kScrapbookPageCount] = {
        &d.scrapbookUnlockedPage1, &d.scrapbookUnlockedPage2, &d.scrapbookUnlockedPage3, &d.scrapbookUnlockedPage4,
        &d.scrapbookUnlockedPage5, &d.scrapbookUnlockedPage6, &d.scrapbookUnlockedPage7, &d.scrapbookUnlockedPage8};
    return (*pages[page])[static_cast<std::size_t>(entry)] == 1;
}

void UiScrapbook::ShowLetter(std::shared_ptr<pf::Sprite> showSprite, int addToScrapbookPage, int addToScrapbookObject,
                             ReadLetter* callback) {
    readingLetter = true;
    useCallback = pf::Ref<ReadLetter>(callback);
    // ReadLetter passes itself here only when its unlockJournalPage is 0, so its own taps leave
    // this field unchanged.
    if (callback && callback->unlockJournalPage != 0) gotoJournalPageOnExit = callback->unlockJournalPage;
    if (addToScrapbookPage != -1) {
        queuedScrapbookAdditionPage = addToScrapbookPage;
        queuedScrapbookAdditionObject = addToScrapbookObject;
    }
    if (uiLetterImage) uiLetterImage->SetSprite(std::move(showSprite));
    SetShown(uiLetterPanel, true);
    if (UiController::ui) UiController::ui->RevealGameplayElements(false);
    // The matching FreePlayerControls is in EndReadingLetter, on the path that does not go on to
    // the journal.
    LockPlayerControls();
}

void UiScrapbook::EndReadingLetter() {
    readingLetter = false;
    // With a journal page waiting, closing the letter opens the scrapbook and this method leaves
    // the controls locked. Otherwise play resumes, with a 0.2 s interact cooldown set before the
    // controls are freed.
    if (gotoJournalPageOnExit != 0) {
        if (UiController::ui) UiController::ui->ActivateScrapbook();
        gotoJournalPageOnExit = 0;
    } else {
        if (PlayerController::main && PlayerController::main->playerLookComponent)
            PlayerController::main->playerLookComponent->currentInteractCooldown = kCloseInteractCooldown;
        if (UiController::ui) UiController::ui->RevealGameplayElements(false);
        FreePlayerControls();
    }
    SetShown(uiLetterPanel, false);
    if (uiLetterImage) uiLetterImage->SetSprite(nullptr);
    if (queuedScrapbookAdditionPage == -1 && queuedScrapbookAdditionObject == -1) return;
    // A letter that is removed after reading destroys itself right after ShowLetter returns, so it
    // may be gone by now and the reference is tested before use.
    if (ReadLetter* letter = useCallback.get()) {
        letter->EndReadingLetter();
        useCallback = {};
    }
    // Out-of-range pages and entries unlock nothing; the queue is cleared either way.
    UnlockScrapbookEntry(queuedScrapbookAdditionPage, queuedScrapbookAdditionObject);
    queuedScrapbookAdditionPage = -1;
    queuedScrapbookAdditionObject = -1;
}

// A notice still on screen is stopped first. Two entries in quick succession thus restart the
// notice, where two sequences would both be setting the colour of the same image.
void UiScrapbook::NewScrapbookEntry() {
    if (!uiScrapbookNewEntry) return;
    StopSequence(notice_);
    notice_ = StartSequence(FadeNewEntry());
}

pf::Sequence UiScrapbook::FadeNewEntry() {
    pf::Image* image = uiScrapbookNewEntry ? uiScrapbookNewEntry->GetComponent<pf::Image>() : nullptr;
    SetShown(uiScrapbookNewEntry, true);
    // An earlier notice may have left the image faded or been stopped halfway, so full opacity is
    // set again each time.
    if (image) image->SetColor(pf::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (AudioController::main) AudioController::main->PlaySoundOnChannel(newScrapbookEntrySound, Channel::Ui);
    co_await pf::WaitSeconds{kNewEntryHoldSeconds};
    // Time is added after the wait for the next frame, so each step uses the length of the frame
    // just begun. At t = 0.25 the alpha is 0.75; with the 2 s hold the whole notice lasts about 3
    // s.
    for (float t = 0.0f; t < 1.0f; t += pf::Time::deltaTime() / kNewEntryFadeSeconds) {
        if (image) image->SetColor(pf::Color(1.0f, 1.0f, 1.0f, 1.0f - t));
        co_await pf::NextFrame{};
    }
    // The last alpha drawn is usually a little above 0, so hiding the object is what finishes the
    // fade.
    SetShown(uiScrapbookNewEntry, false);
}

void UiScrapbook::ScrapbookPage::DescribeFields(pf::FieldTable<ScrapbookPage>& t) {
    t.Field("description", &ScrapbookPage::description);
    t.Field("pagePanel", &ScrapbookPage::pagePanel);
    t.Field("pageObjects", &ScrapbookPage::pageObjects);
}

// The open letter, the queued entry and the shown page are not in the table: they are run-time
// state and start from the header's defaults.
void UiScrapbook::DescribeFields(pf::FieldTable<UiScrapbook>& t) {
    t.Field("scrapbookPages", &UiScrapbook::scrapbookPages);
    t.Field("locationTitleText", &UiScrapbook::locationTitleText);
    t.Field("uiScrapbookNewEntry", &UiScrapbook::uiScrapbookNewEntry);
    t.Field("uiLetterPanel", &UiScrapbook::uiLetterPanel);
    t.Field("uiLetterImage", &UiScrapbook::uiLetterImage);
    t.Field("newScrapbookEntrySound", &UiScrapbook::newScrapbookEntrySound);
    t.Field("pageNumberText", &UiScrapbook::pageNumberText);
}

// The actions take no arguments. Which letter is closed and which page comes next follow from the
// component's own fields.
void UiScrapbook::DescribeActions(pf::ActionTable<UiScrapbook>& t) {
    t.Action("EndReadingLetter", &UiScrapbook::EndReadingLetter);
    t.Action("NextScrapbookPage", &UiScrapbook::NextScrapbookPage);
    t.Action("PreviousScrapbookPage", &UiScrapbook::PreviousScrapbookPage);
    t.Action("NextJournalPage", &UiScrapbook::NextJournalPage);
    t.Action("PreviousJournalPage", &UiScrapbook::PreviousJournalPage);
    t.Action("CloseScrapbook", &UiScrapbook::CloseScrapbook);
}

}  // namespace rv

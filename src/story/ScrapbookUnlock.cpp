/*
 * Maps a page and entry number to a slot in the live save record and sets it to 1.
 */
#include "story/ScrapbookUnlock.h"

#include <array>

#include "hud/UiController.h"
#include "journal/UiScrapbook.h"
#include "persistence/SaveState.h"

namespace rv {

bool UnlockScrapbookEntry(int page, int entry) {
    constexpr int kPages = 8;
    if (!SaveState::main || page < 0 || page >= kPages) return false;
    if (entry < 0 || entry >= static_cast<int>(GameData::kScrapbookEntries)) return false;
    GameData& d = SaveState::main->coreGameData;
    // Pointers let a zero-based page pick its named array: page 2 reaches scrapbookUnlockedPage3.
    std::array<std::int32_t, GameData::kScrapbookEntries>* pages[kPages] = {
        &d.scrapbookUnlockedPage1, &d.scrapbookUnlockedPage2, &d.scrapbookUnlockedPage3, &d.scrapbookUnlockedPage4,
        &d.scrapbookUnlockedPage5, &d.scrapbookUnlockedPage6, &d.scrapbookUnlockedPage7, &d.scrapbookUnlockedPage8};
    std::int32_t& slot = (*pages[page])[static_cast<std::size_t>(entry)];
    // A first unlock tells the scrapbook, which shows its new-entry notice.
    if (slot != 1 && UiController::ui && UiController::ui->uiScrapbook)
        UiController::ui->uiScrapbook->NewScrapbookEntry();
    slot = 1;
    // A repeated unlock also returns true; it just raises no second notice.
    return true;
}

}  // namespace rv

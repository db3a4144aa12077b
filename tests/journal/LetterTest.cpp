// Letters and the scrapbook screen: reading, closing, the entries letters and others unlock,
// journal pages opening the book, and the secret letter.
#include <gtest/gtest.h>

#include "JournalWorld.h"
#include "items/Inventory.h"
#include "platform/log/Log.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "story/ScrapbookUnlock.h"

namespace {

using rvtest::JournalWorld;

// Removal is checked by name because a reference to a removed letter can't be asked. Every letter
// of the fixture has the same name, so this works with one letter in the world at a time.
bool Exists(pf::World& world, const char* name) { return world.Find(name) != nullptr; }

TEST(Letter, a_plain_letter_shows_on_the_panel_and_closing_it_gives_a_short_pause) {
    JournalWorld j;
    rv::ReadLetter& letter = j.Letter(501);
    // The panel opens within the call itself, so the checks below need no step.
    letter.Interact();
    EXPECT_TRUE(j.letterPanel->activeSelf());
    EXPECT_EQ(j.letterImage->sprite(), letter.showLetter);
    EXPECT_TRUE(j.scrapbook->readingLetter);
    EXPECT_TRUE(j.story.rig.move->movementLocked);

    j.scrapbook->EndReadingLetter();
    EXPECT_FALSE(j.letterPanel->activeSelf());
    EXPECT_EQ(j.letterImage->sprite(), nullptr);
    EXPECT_FALSE(j.scrapbook->readingLetter);
    EXPECT_FALSE(j.story.rig.move->movementLocked);
    // The pause sits on the player's look component, not on the letter. It is read with no step in
    // between, while it still has its full length.
    EXPECT_FLOAT_EQ(j.story.rig.look->currentInteractCooldown, 0.2f);
    EXPECT_EQ(letter.readCooldown, 0.0f) << "a letter that unlocks nothing starts no cooldown of its own";
    EXPECT_FALSE(letter.interactiveInUse) << "it can be read again";
}

TEST(Letter, closing_a_scrapbook_letter_writes_its_entry_and_the_letter_stays_gone) {
    JournalWorld j;
    rv::ReadLetter& letter = j.Letter(502);
    // The letter counts pages and entries from 0, while the record's page names count from 1: page
    // 1, entry 2 ends up in scrapbookUnlockedPage2[2].
    letter.unlockScrapbookPage = 1;
    letter.unlockScrapbookObject = 2;
    letter.Interact();
    EXPECT_EQ(j.Record().scrapbookUnlockedPage2[2], 0) << "written only when the panel closes";
    // The removal takes effect with the next step. The letter reference is dead from here on.
    j.story.Step(1);
    EXPECT_FALSE(Exists(j.story.w().rt().world(), "Letter Sheet")) << "removed on reading";
    // The entry waits in the scrapbook's own queue, not in the letter, so closing can still write
    // it after the letter is gone.
    j.scrapbook->EndReadingLetter();
    EXPECT_EQ(j.Record().scrapbookUnlockedPage2[2], 1);
    // -1 marks an empty queue; 0 can't, since it is a valid page.
    EXPECT_EQ(j.scrapbook->queuedScrapbookAdditionPage, -1);
    EXPECT_TRUE(j.notice->activeSelf()) << "a first unlock shows the new-entry notice";
    // The save record keeps the letter's state 1: on the next visit it goes again.
    rv::ReadLetter& again = j.Letter(502);
    // Plays the saved state back onto a fresh letter with the same id. It goes without Interact
    // being called.
    again.SetState(1);
    j.story.Step(1);
    EXPECT_FALSE(Exists(j.story.w().rt().world(), "Letter Sheet"));
}

TEST(Letter, a_queued_entry_outside_the_eight_pages_unlocks_nothing_and_clears_the_queue) {
    JournalWorld j;
    rv::ReadLetter& letter = j.Letter(503);
    // Valid pages are 0 to 7. The number is queued as it stands and is turned down only when the
    // panel closes.
    letter.unlockScrapbookPage = 9;
    letter.unlockScrapbookObject = 0;
    // Keeps the letter in the world, so its cooldown can be read after closing.
    letter.removeAfterAddedToScrapbook = false;
    letter.Interact();
    EXPECT_EQ(j.scrapbook->queuedScrapbookAdditionPage, 9);
    j.scrapbook->EndReadingLetter();
    EXPECT_EQ(j.scrapbook->queuedScrapbookAdditionPage, -1);
    EXPECT_EQ(j.scrapbook->queuedScrapbookAdditionObject, -1);
    EXPECT_FALSE(j.notice->activeSelf());
    EXPECT_FLOAT_EQ(letter.readCooldown, 0.3f) << "the letter that is kept waits its cooldown";
    // Cleared by hand so that the cooldown is the one thing left that can stop the second tap.
    letter.interactiveInUse = false;
    letter.Interact();
    EXPECT_FALSE(j.letterPanel->activeSelf()) << "a tap during the cooldown does nothing";
}

TEST(Scrapbook, entries_unlock_only_inside_the_pages_and_the_notice_fades_after_two_seconds) {
    JournalWorld j;
    struct Case {
        int page, entry;
        bool set;
    };
    // The first two cases are the corners of the valid range, eight pages of ten entries; the
    // other four lie just outside it, on either side of page and entry.
    for (const Case c : {Case{0, 0, true}, Case{7, 9, true}, Case{8, 0, false}, Case{-1, 3, false}, Case{2, 10, false},
                         Case{3, -1, false}})
        EXPECT_EQ(rv::UnlockScrapbookEntry(c.page, c.entry), c.set) << c.page << "," << c.entry;
    EXPECT_EQ(j.Record().scrapbookUnlockedPage8[9], 1);
    EXPECT_TRUE(j.notice->activeSelf());
    // The notice stands for two seconds and then fades: at 2.5 seconds it is still active, and by
    // 3.2 seconds in all it has gone.
    j.story.Run(2.5f);
    EXPECT_TRUE(j.notice->activeSelf()) << "fading";
    j.story.Run(0.7f);
    EXPECT_FALSE(j.notice->activeSelf());
    // Entry 0 of page 0 was set by the first case above, so this call finds nothing new.
    rv::UnlockScrapbookEntry(0, 0);  // already unlocked: no notice
    EXPECT_FALSE(j.notice->activeSelf());
}

TEST(Scrapbook, the_screen_shows_the_unlocked_entries_of_its_page_and_hides_the_rest) {
    JournalWorld j;
    // A different entry is unlocked on each page, so a screen that read the wrong page's record
    // would show the wrong entry. Both are written before the screen opens.
    j.Record().scrapbookUnlockedPage1[1] = 1;
    j.Record().scrapbookUnlockedPage2[0] = 1;
    j.story.hud.ui->ActivateScrapbook();
    EXPECT_TRUE(j.book->activeSelf());
    EXPECT_TRUE(j.panel->activeSelf());
    const auto& pages = j.scrapbook->scrapbookPages;
    EXPECT_TRUE(pages[0].pagePanel->activeSelf());
    EXPECT_FALSE(pages[1].pagePanel->activeSelf());
    EXPECT_FALSE(pages[0].pageObjects[0]->activeSelf());
    EXPECT_TRUE(pages[0].pageObjects[1]->activeSelf());
    j.scrapbook->NextScrapbookPage();
    EXPECT_TRUE(pages[1].pageObjects[0]->activeSelf());
    EXPECT_FALSE(pages[0].pagePanel->activeSelf());
    // The fixture has two pages, so the step after page 1 leads back to page 0.
    j.scrapbook->NextScrapbookPage();  // wraps round
    EXPECT_EQ(j.scrapbook->shownScrapbookPage, 0);
    j.scrapbook->HideAll();
    for (const auto& page : pages) {
        EXPECT_FALSE(page.pagePanel->activeSelf());
        for (const auto& entry : page.pageObjects) EXPECT_FALSE(entry->activeSelf());
    }
}

TEST(Letter, a_journal_page_goes_into_the_book_opens_it_and_closing_lands_on_the_inventory) {
    JournalWorld j;
    rv::ReadLetter& page = j.Letter(504);
    // Page 6 goes into the first empty slot, 0. The book then opens at its first spread, whose
    // left face shows slot 0, which is why face 0 is compared with page 6 below.
    page.unlockJournalPage = 6;
    pf::LogCapture log;
    page.Interact();
    EXPECT_TRUE(log.Contains("Activating scrapbook"));
    EXPECT_EQ(j.Record().journalPages[0], 6);
    EXPECT_TRUE(j.book->activeSelf());
    EXPECT_TRUE(j.panel->activeSelf());
    EXPECT_FALSE(j.inventory->activeSelf());
    EXPECT_TRUE(j.story.rig.move->movementLocked);
    EXPECT_EQ(j.FaceOverlay(0), j.Page(6));
    j.story.Step(1);
    EXPECT_FALSE(Exists(j.story.w().rt().world(), "Letter Sheet"));

    // The inventory was not open before the letter was read, yet closing leads there, and the
    // player can move again even though it is up.
    j.scrapbook->CloseScrapbook();
    EXPECT_FALSE(j.book->activeSelf());
    EXPECT_FALSE(j.panel->activeSelf());
    EXPECT_TRUE(j.story.hud.ui->inventoryUp) << "closing the scrapbook always lands on the inventory";
    EXPECT_TRUE(j.inventory->activeSelf());
    EXPECT_FALSE(j.story.rig.move->movementLocked);
}

TEST(Letter, the_secret_letter_takes_the_keys_and_asks_for_the_dream_once_after_three_and_a_half_seconds) {
    JournalWorld j;
    rv::GameData& d = j.Record();
    // All four keys start at 1, so the sum of 0 below shows that each was taken.
    d.keySkullState = d.keyBookState = d.keySunState = d.keyPillarState = 1;
    rv::ReadLetter& letter = j.Letter(505);
    letter.isSecretLetter = true;
    pf::SceneObject& shown = j.story.w().rt().world().CreateObject("Dream Glow");
    shown.SetActive(false);
    pf::SceneObject& hidden = j.story.w().rt().world().CreateObject("Candles");
    letter.activateSecretLetter = &shown;
    letter.deactivateSecretLetter = &hidden;
    // An ordinary letter would ignore the tap while this runs.
    letter.readCooldown = 5.0f;  // the cooldown does not apply to it
    pf::LogCapture log;
    letter.Interact();
    letter.Interact();  // a second tap while the dream comes loads nothing twice
    EXPECT_EQ(d.keySkullState + d.keyBookState + d.keySunState + d.keyPillarState, 0);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_FALSE(letter.interactiveInUse) << "no in-use marking";
    // The two runs stand on either side of the delay: 3.3 seconds is too early, and 3.3 + 0.4 =
    // 3.7 is past 3.5.
    j.story.Run(3.3f);
    EXPECT_NE(rv::PlayerController::main->loadLevelRequested, 11) << "not before three and a half seconds";
    j.story.Run(0.4f);
    // What is checked is the request for level 11 on the player controller, not the arrival in
    // that level.
    EXPECT_EQ(rv::PlayerController::main->loadLevelRequested, 11) << "the dream";
}

TEST(Letter, a_secret_letter_told_to_hide_itself_is_refused_by_name) {
    JournalWorld j;
    rv::ReadLetter& letter = j.Letter(506);
    letter.isSecretLetter = true;
    // The letter names its own object as the one to hide. This is noticed in the steps that
    // follow, without the letter being read, so the log capture has to start before them.
    letter.deactivateSecretLetter = &letter.object();
    pf::LogCapture log;
    j.story.Step(2);
    EXPECT_TRUE(log.ContainsError("would hide itself"));
    // The link is dropped as well as reported, so a later reading has nothing to hide.
    EXPECT_FALSE(letter.deactivateSecretLetter);
}

}  // namespace

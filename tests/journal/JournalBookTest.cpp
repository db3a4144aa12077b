// The journal book: its slots, the spread it opens at, the four faces around a turn, pieces of
// pages and the numbers it refuses.
#include <gtest/gtest.h>

#include "JournalWorld.h"
#include "platform/log/Log.h"

namespace {

using rvtest::JournalWorld;

void Fill(JournalWorld& j, int pages) {
    for (int i = 0; i < pages; ++i) j.Record().journalPages[static_cast<std::size_t>(i)] = 1 + i % 12;
}

TEST(JournalBook, opens_at_the_newest_spread_for_each_fill) {
    struct Case {
        int pages;
        int currentPage;
    };
    // Four pages: slots 2 and 3; five: slots 4 and 5 (5 empty); none: the first spread; a full
    // book opens at its start.
    for (const Case c : {Case{4, 4}, Case{5, 6}, Case{0, 2}, Case{1, 2}, Case{50, 2}}) {
        JournalWorld j;
        Fill(j, c.pages);
        j.book->SetActive(true);
        EXPECT_EQ(j.journal->currentPage, c.currentPage) << c.pages << " pages";
        EXPECT_EQ(j.journal->faceSlot(0), c.currentPage - 2);
        EXPECT_EQ(j.journal->faceSlot(1), c.currentPage - 1);
    }
}

TEST(JournalBook, faces_carry_the_pictures_and_hidden_quarters_of_their_slots) {
    JournalWorld j;
    Fill(j, 5);
    j.Record().journalUnlocks2[4] = 1;  // slot 4 still misses its top-right quarter
    j.Record().journalPages[3] = 40;    // a page number without a picture
    j.book->SetActive(true);
    ASSERT_EQ(j.journal->currentPage, 6);
    EXPECT_EQ(j.FaceOverlay(0), j.Page(5));  // slot 4 holds page 5
    EXPECT_EQ(j.FaceReveal(0, 1), 1.0f);
    EXPECT_EQ(j.FaceReveal(0, 0), 0.0f);
    EXPECT_EQ(j.FaceOverlay(1), j.Page(0));                 // slot 5 is empty
    EXPECT_EQ(j.journal->GetPage(3), j.journal->pages[0]);  // unknown numbers show the empty page
    EXPECT_EQ(j.journal->GetPage(-1), nullptr);
    EXPECT_EQ(j.journal->GetPage(50), nullptr);
}

TEST(JournalBook, a_forward_turn_moves_two_slots_and_stops_at_the_last_filled_spread) {
    JournalWorld j;
    Fill(j, 7);  // spreads 2, 4, 6, 8 (slot 7 empty)
    j.book->SetActive(true);
    ASSERT_EQ(j.journal->currentPage, 8);
    j.journal->NextPage();
    EXPECT_EQ(j.journal->currentPage, 8) << "no turning past the last filled spread";

    // Back to the start: each backward turn shows the spread before on faces 1 and 2.
    j.journal->PreviousPage();
    EXPECT_TRUE(j.animation->IsPlaying("turnback"));
    EXPECT_EQ(j.journal->currentPage, 6);
    EXPECT_EQ(j.journal->faceSlot(0), 4);  // set before lowering: c - 4 .. c - 1 with c = 8
    EXPECT_EQ(j.journal->faceSlot(3), 7);
    j.journal->PreviousPage();
    j.journal->PreviousPage();
    EXPECT_EQ(j.journal->currentPage, 2);
    j.journal->PreviousPage();
    EXPECT_EQ(j.journal->currentPage, 2) << "no turning before the first spread";

    j.journal->NextPage();
    EXPECT_TRUE(j.animation->IsPlaying("turnnext"));
    EXPECT_EQ(j.journal->currentPage, 4);
    EXPECT_EQ(j.journal->faceSlot(0), 0);  // faces 1, 2: the spread left; 3, 4: the one arrived at
    EXPECT_EQ(j.journal->faceSlot(2), 2);
    EXPECT_EQ(j.journal->faceSlot(3), 3);
}

TEST(JournalBook, pieces_of_a_page_fill_one_slot_quarter_by_quarter) {
    JournalWorld j;
    pf::LogCapture log;
    j.journal->AddPageSegmented(3, true, true, false, false);
    EXPECT_TRUE(log.Contains("did not find existing page"));
    const rv::GameData& d = j.Record();
    EXPECT_EQ(d.journalPages[0], 3);
    EXPECT_EQ(d.journalUnlocks1[0] + d.journalUnlocks2[0], 0);
    EXPECT_EQ(d.journalUnlocks3[0] + d.journalUnlocks4[0], 2);

    j.journal->AddPageSegmented(3, false, false, true, false);
    j.journal->AddPageSegmented(3, true, false, false, false);  // already shown: nothing changes
    EXPECT_EQ(d.journalPages[1], 0) << "a known page takes no second slot";
    EXPECT_EQ(d.journalUnlocks3[0], 0);
    EXPECT_EQ(d.journalUnlocks4[0], 1);
    EXPECT_EQ(j.journal->pageHideAmount4[0], 1.0f);  // the working copy follows the record

    j.journal->AddPage(3);  // a whole page read twice fills a second slot
    EXPECT_EQ(d.journalPages[1], 3);
}

TEST(JournalBook, refuses_page_numbers_without_pictures_and_drops_pages_when_full) {
    JournalWorld j(5);  // pages 0..4
    pf::LogCapture log;
    for (int number : {0, 5, -2}) j.journal->AddPage(number);
    j.journal->AddPageSegmented(7, true, false, false, false);
    EXPECT_EQ(j.journal->FirstEmptySlot(), 0);
    EXPECT_TRUE(log.ContainsError("The journal has no page 5"));

    Fill(j, 50);
    for (auto& page : j.Record().journalPages) page = 1;
    j.journal->AddPage(2);
    for (int page : j.Record().journalPages) EXPECT_EQ(page, 1);
}

TEST(JournalBook, a_page_read_before_the_book_was_ever_shown_is_kept) {
    JournalWorld j;  // the book was created inactive and never enabled
    j.journal->AddPage(2);
    j.journal->AddPage(4);
    EXPECT_EQ(j.Record().journalPages[0], 2);
    EXPECT_EQ(j.Record().journalPages[1], 4);
    j.book->SetActive(true);
    EXPECT_EQ(j.journal->currentPage, 2);
    EXPECT_EQ(j.FaceOverlay(0), j.Page(2));
    EXPECT_EQ(j.FaceOverlay(1), j.Page(4));
}

}  // namespace

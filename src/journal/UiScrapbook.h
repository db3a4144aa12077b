#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// The scrapbook screen, a sub-screen of the inventory that shows the journal book and the
// letter being read. The HUD holds it; its pages and letters come with the journal.
class UiScrapbook : public pf::Component {
public:
    bool readingLetter = false;  // a letter is open: the Ruveva stands where it is

    // Told whenever something unlocks a scrapbook entry (the book's new-entry cue comes with
    // the scrapbook's pages).
    void NewScrapbookEntry() {}

    static void DescribeFields(pf::FieldTable<UiScrapbook>&) {}
};

}  // namespace rv

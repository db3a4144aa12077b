#pragma once

namespace rv {

// Sets scrapbook entry `entry` (0..9) of page `page` (0..7, the save record's
// scrapbookUnlockedPage1..8) in the live save record. Anything out of range unlocks nothing;
// true when an entry was set. An entry unlocked for the first time shows the scrapbook's
// new-entry notice.
bool UnlockScrapbookEntry(int page, int entry);

}  // namespace rv

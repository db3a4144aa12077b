/*
 * Passes the authored page and object numbers on unchanged when activated, so their range is a
 * matter for `UnlockScrapbookEntry` and not for this class.
 */
#include "story/TriggerUnlockScrapbook.h"

#include "story/ScrapbookUnlock.h"

namespace rv {

void TriggerUnlockScrapbook::TriggerActivate() { UnlockScrapbookEntry(unlockScrapbookPage, unlockScrapbookObject); }

void TriggerUnlockScrapbook::DescribeFields(pf::FieldTable<TriggerUnlockScrapbook>& t) {
    t.Inherit<Trigger>();
    t.Field("unlockScrapbookPage", &TriggerUnlockScrapbook::unlockScrapbookPage);
    t.Field("unlockScrapbookObject", &TriggerUnlockScrapbook::unlockScrapbookObject);
}

}  // namespace rv

#pragma once
#include "story/Trigger.h"

namespace rv {

// Unlocks one scrapbook entry, silently. A page outside 0..7 (the default -1) or an entry
// outside 0..9 unlocks nothing.
class TriggerUnlockScrapbook : public Trigger {
public:
    int unlockScrapbookPage = -1;
    int unlockScrapbookObject = -1;

    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerUnlockScrapbook>& t);
};

}  // namespace rv

#pragma once
#include "story/Trigger.h"

namespace rv {

// Starts a radio conversation when the player walks in; when the conversation ends (or is
// superseded by another) it may unlock a scrapbook entry and the "breaking and entering"
// achievement.
class TriggerRadioTalk : public Trigger {
public:
    int talkIndex = 0;
    bool unlockBreakingAndEnteringAchievement = false;
    int unlockScrapbookPage = -1;
    int unlockScrapbookObject = -1;

    void TriggerActivate() override;
    // Runs right after the talk was requested (a dream switches its scene on here).
    virtual void PostActivate() {}
    // The radio's notice that this volume's conversation has ended.
    virtual void RadioCallbackEnded();
    void UnlockScrapbook();

    static void DescribeFields(pf::FieldTable<TriggerRadioTalk>& t);
};

}  // namespace rv

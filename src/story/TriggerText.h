#pragma once
#include "story/Trigger.h"

namespace rv {

// A timed prompt from the string table when the player walks in.
class TriggerText : public Trigger {
public:
    float displayTime = 1.5f;  // seconds
    int messageIndex = 0;      // string id

    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerText>& t);
};

}  // namespace rv

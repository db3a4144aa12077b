#pragma once
#include "story/Trigger.h"

namespace rv {

// Clears the HUD tutorial line when the player walks in.
class TriggerTutorialClear : public Trigger {
public:
    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerTutorialClear>& t) { t.Inherit<Trigger>(); }
};

}  // namespace rv

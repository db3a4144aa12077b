#pragma once
#include "story/Trigger.h"

namespace rv {

// Saves the story when the player walks in (nothing is written once the vault is open). The
// save is written before the volume records its own use, so a reload from it fires it again.
class TriggerSaveGame : public Trigger {
public:
    void TriggerActivate() override;

    static void DescribeFields(pf::FieldTable<TriggerSaveGame>& t) { t.Inherit<Trigger>(); }
};

}  // namespace rv

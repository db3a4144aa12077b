#pragma once
#include "story/Trigger.h"

namespace rv {

// A volume with no action of its own: it only marks itself used (scene bindings hang the
// storage-box tutorial on it).
class TriggerStorageTutorial : public Trigger {
public:
    static void DescribeFields(pf::FieldTable<TriggerStorageTutorial>& t) { t.Inherit<Trigger>(); }
};

}  // namespace rv

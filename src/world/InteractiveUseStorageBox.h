#pragma once
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

// The storage box: tapping it opens the inventory screen in storage-box mode, where items move
// between the inventory and the box. The HUD frees it again shortly after the screen closes. A
// level holds one box; the newest takes the static field.
class InteractiveUseStorageBox : public Interactive {
public:
    static pf::Ref<InteractiveUseStorageBox> main;
    static constexpr float kDelayUseSeconds = 0.5f;

    void Interact() override;
    // Keeps the box shut for half a second (the storage tutorial starts it as it opens).
    void StartDelayUse();

    static void DescribeFields(pf::FieldTable<InteractiveUseStorageBox>& t) { t.Inherit<Interactive>(); }

protected:
    void OnCreate() override;

private:
    pf::Sequence DelayUse();
};

}  // namespace rv

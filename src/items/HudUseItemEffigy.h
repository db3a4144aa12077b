#pragma once
#include "items/HudUseItem.h"
#include "platform/render/ParticleBurst.h"

namespace rv {

// The effigy's hands: a snap flash at the moment the effigy's power is spawned.
class HudUseItemEffigy : public HudUseItem {
public:
    pf::Ref<pf::ParticleBurst> snapFx;

    void ActivateItem() override;

    static void DescribeFields(pf::FieldTable<HudUseItemEffigy>& t);
};

}  // namespace rv

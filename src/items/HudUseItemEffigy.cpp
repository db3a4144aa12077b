/*
 * Plays the burst inside the activation step, so it shares the base sequence's timing and
 * once-only flag.
 */
#include "items/HudUseItemEffigy.h"

namespace rv {

void HudUseItemEffigy::ActivateItem() {
    if (snapFx) snapFx->Play();
    HudUseItem::ActivateItem();
}

void HudUseItemEffigy::DescribeFields(pf::FieldTable<HudUseItemEffigy>& t) {
    t.Inherit<HudUseItem>();
    t.Field("snapFx", &HudUseItemEffigy::snapFx);
}

}  // namespace rv

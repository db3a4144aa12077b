#include "items/Item.h"

#include "platform/input/Input.h"
#include "player/PlayerController.h"

namespace rv {

void Item::TouchItem() {
    if (PlayerController::main && PlayerController::main->IsBusy()) return;
    if (isActive) PickupItem();
}

void Item::OnMouseDown() {
    if (pf::Input::isDesktopMode()) TouchItem();
}

void Item::DescribeFields(pf::FieldTable<Item>& t) { t.Field("isActive", &Item::isActive); }

}  // namespace rv

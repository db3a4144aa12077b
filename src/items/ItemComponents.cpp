#include "items/ItemComponents.h"

#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterItemComponents() {
    PF_REGISTER_COMPONENT(Inventory);
    PF_REGISTER_COMPONENT(HudWeaponController);
}

}  // namespace rv

#include "items/ItemComponents.h"

#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "items/Powerup.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterItemComponents() {
    PF_REGISTER_COMPONENT(Inventory);
    PF_REGISTER_COMPONENT(HudWeaponController);
    PF_REGISTER_COMPONENT(Powerup);
}

}  // namespace rv

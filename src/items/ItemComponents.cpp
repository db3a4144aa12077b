#include "items/ItemComponents.h"

#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterItemComponents() {
    pf::ComponentRegistry::Register<Inventory>("Inventory");
    pf::ComponentRegistry::Register<HudWeaponController>("HudWeaponController");
}

}  // namespace rv

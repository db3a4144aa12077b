/*
 * Registers the inventory, the hands controller and the pick-up, powerup and use-effect classes in
 * one place, so that a level can be built from them.
 */
#include "items/ItemComponents.h"

#include "items/HudUseItem.h"
#include "items/HudUseItemEffigy.h"
#include "items/HudUseItemSecurityScanner.h"
#include "items/HudWeaponController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemKey.h"
#include "items/ItemPage.h"
#include "items/ItemTablet.h"
#include "items/ItemTreasure.h"
#include "items/ItemUser.h"
#include "items/ItemUserVitals.h"
#include "items/Powerup.h"
#include "items/PowerupAdrenaline.h"
#include "items/PowerupEffigy.h"
#include "items/PowerupMotionTracker.h"
#include "items/PowerupSanityProtect.h"
#include "items/PowerupSecurityScanner.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

// A new item class needs its own line here before scene data can name it, and the registration has
// to run before such data is loaded.
void RegisterItemComponents() {
    PF_REGISTER_COMPONENT(Inventory);
    PF_REGISTER_COMPONENT(HudWeaponController);
    PF_REGISTER_COMPONENT(Powerup);
    PF_REGISTER_COMPONENT(PowerupAdrenaline);
    PF_REGISTER_COMPONENT(PowerupEffigy);
    PF_REGISTER_COMPONENT(PowerupSanityProtect);
    PF_REGISTER_COMPONENT(PowerupSecurityScanner);
    PF_REGISTER_COMPONENT(PowerupMotionTracker);
    PF_REGISTER_COMPONENT(HudUseItem);
    PF_REGISTER_COMPONENT(HudUseItemEffigy);
    PF_REGISTER_COMPONENT(HudUseItemSecurityScanner);
    // The base is registered beside its subclasses because a plain pick-up is an Item itself, with
    // its behaviour set by its fields alone.
    PF_REGISTER_COMPONENT(Item);
    PF_REGISTER_COMPONENT(ItemKey);
    PF_REGISTER_COMPONENT(ItemPage);
    PF_REGISTER_COMPONENT(ItemTablet);
    PF_REGISTER_COMPONENT(ItemTreasure);
    PF_REGISTER_COMPONENT(ItemUser);
    PF_REGISTER_COMPONENT(ItemUserVitals);
}

}  // namespace rv

/*
 * Registers seven component classes in one function, one line and one include for each; a class
 * left out here is not registered by this function, and nothing is registered until
 * RegisterMenuComponents is called.
 */
#include "menus/MenuComponents.h"

#include "menus/GameMode.h"
#include "menus/GameSettings.h"
#include "menus/GooglePlayController.h"
#include "menus/MainMenu.h"
#include "menus/OnlineServiceScreen.h"
#include "menus/ReportMenu.h"
#include "menus/UiSettings.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterMenuComponents() {
    PF_REGISTER_COMPONENT(GameMode);
    PF_REGISTER_COMPONENT(GameSettings);
    PF_REGISTER_COMPONENT(GooglePlayController);
    PF_REGISTER_COMPONENT(MainMenu);
    PF_REGISTER_COMPONENT(OnlineServiceScreen);
    PF_REGISTER_COMPONENT(ReportMenu);
    PF_REGISTER_COMPONENT(UiSettings);
}

}  // namespace rv

#include "menus/MenuComponents.h"

#include "menus/GameMode.h"
#include "menus/GameSettings.h"
#include "menus/UiSettings.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterMenuComponents() {
    PF_REGISTER_COMPONENT(GameMode);
    PF_REGISTER_COMPONENT(GameSettings);
    PF_REGISTER_COMPONENT(UiSettings);
}

}  // namespace rv

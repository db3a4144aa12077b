#include "menus/MenuComponents.h"

#include "menus/GameMode.h"
#include "menus/GameSettings.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterMenuComponents() {
    pf::ComponentRegistry::Register<GameMode>("GameMode");
    pf::ComponentRegistry::Register<GameSettings>("GameSettings");
}

}  // namespace rv

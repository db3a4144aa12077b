#include "world/WorldComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "world/Door.h"
#include "world/DoorCode.h"
#include "world/Interactive.h"
#include "world/InteractiveCloset.h"
#include "world/InteractiveSaveGame.h"
#include "world/TapIcon.h"

namespace rv {

void RegisterWorldComponents() {
    PF_REGISTER_COMPONENT(Interactive);
    PF_REGISTER_COMPONENT(InteractiveSaveGame);
    PF_REGISTER_COMPONENT(InteractiveCloset);
    PF_REGISTER_COMPONENT(TapIcon);
    PF_REGISTER_COMPONENT(Door);
    PF_REGISTER_COMPONENT(DoorCode);
}

}  // namespace rv

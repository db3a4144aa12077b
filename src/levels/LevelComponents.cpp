#include "levels/LevelComponents.h"

#include "levels/DelayedLoadLevel.h"
#include "levels/LevelController.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLevelComponents() {
    PF_REGISTER_COMPONENT(DelayedLoadLevel);
    PF_REGISTER_COMPONENT(LevelController);
}

}  // namespace rv

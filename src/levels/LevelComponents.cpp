#include "levels/LevelComponents.h"

#include "levels/DelayedLoadLevel.h"
#include "levels/LevelController.h"
#include "levels/TransitionEffect.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLevelComponents() {
    PF_REGISTER_COMPONENT(DelayedLoadLevel);
    PF_REGISTER_COMPONENT(LevelController);
    PF_REGISTER_COMPONENT(TransitionEffect);
}

}  // namespace rv

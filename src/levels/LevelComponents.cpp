#include "levels/LevelComponents.h"

#include "levels/LevelController.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLevelComponents() { pf::ComponentRegistry::Register<LevelController>("LevelController"); }

}  // namespace rv

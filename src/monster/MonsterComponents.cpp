#include "monster/MonsterComponents.h"

#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterMonsterComponents() {
    pf::ComponentRegistry::Register<Ruveva>("Ruveva");
    pf::ComponentRegistry::Register<AiController>("AiController");
}

}  // namespace rv

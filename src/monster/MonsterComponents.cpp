#include "monster/MonsterComponents.h"

#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterMonsterComponents() {
    PF_REGISTER_COMPONENT(Ruveva);
    PF_REGISTER_COMPONENT(AiController);
}

}  // namespace rv

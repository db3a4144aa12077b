/*
 * Registers the monster components, one macro line per type; a further type needs its own line
 * here and its header among the includes.
 */
#include "monster/MonsterComponents.h"

#include "monster/AiController.h"
#include "monster/Endgame.h"
#include "monster/EndgameRuveva.h"
#include "monster/Ruveva.h"
#include "monster/RuvevaEnding.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterMonsterComponents() {
    PF_REGISTER_COMPONENT(Ruveva);
    PF_REGISTER_COMPONENT(AiController);
    PF_REGISTER_COMPONENT(Endgame);
    PF_REGISTER_COMPONENT(EndgameRuveva);
    PF_REGISTER_COMPONENT(RuvevaEnding);
}

}  // namespace rv

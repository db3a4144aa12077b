#include "world/InteractiveQuestWindowBreak.h"

#include "player/PlayerController.h"

namespace rv {

void InteractiveQuestWindowBreak::Interact() {
    Interactive::Interact();
    PlayerController* hub = PlayerController::main.get();
    if (hub) hub->LoadLevel(loadLevel, loadLevelSpawn, kTransition);
    // A refused level change (a scene that does not exist) leaves the window usable.
    if (!hub || !hub->IsChangingLevel()) SetInteractiveReady();
}

void InteractiveQuestWindowBreak::DescribeFields(pf::FieldTable<InteractiveQuestWindowBreak>& t) {
    t.Inherit<Interactive>();
    t.Field("loadLevel", &InteractiveQuestWindowBreak::loadLevel);
    t.Field("loadLevelSpawn", &InteractiveQuestWindowBreak::loadLevelSpawn);
}

}  // namespace rv

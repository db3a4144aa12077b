/*
 * Registers the world's component types in one function, one macro line per type. Registration
 * happens when the function is called, not during static initialisation, so the call has to come
 * before any scene that names one of these types is read. A new type for this list needs both its
 * header among the includes and its own line in the function.
 */
#include "world/WorldComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "world/Door.h"
#include "world/DoorCode.h"
#include "world/Interactive.h"
#include "world/InteractiveCloset.h"
#include "world/InteractiveSaveGame.h"
#include "world/TapIcon.h"
#include "world/Drawer.h"
#include "world/DrawerSwing.h"
#include "world/PullLever.h"
#include "world/HangingLight.h"
#include "world/InteractiveUseStorageBox.h"
#include "world/InteractiveQuestGardenWorkbench.h"
#include "world/InteractiveQuestDigGrave.h"
#include "world/InteractiveQuestExplosiveWall.h"
#include "world/InteractiveQuestValve.h"
#include "world/InteractiveQuestKeyPlacement.h"
#include "world/InteractiveQuestTurnSword.h"
#include "world/QuestSwordBookcase.h"
#include "world/InteractiveEndgameDoor.h"
#include "world/InteractiveQuestWindowBreak.h"

namespace rv {

void RegisterWorldComponents() {
    // The macro gets the bare class name, which resolves because the function sits inside
    // namespace rv.
    PF_REGISTER_COMPONENT(Interactive);
    PF_REGISTER_COMPONENT(InteractiveSaveGame);
    PF_REGISTER_COMPONENT(InteractiveCloset);
    PF_REGISTER_COMPONENT(TapIcon);
    PF_REGISTER_COMPONENT(Door);
    PF_REGISTER_COMPONENT(DoorCode);
    PF_REGISTER_COMPONENT(Drawer);
    PF_REGISTER_COMPONENT(DrawerSwing);
    PF_REGISTER_COMPONENT(PullLever);
    PF_REGISTER_COMPONENT(HangingLight);
    PF_REGISTER_COMPONENT(InteractiveUseStorageBox);
    PF_REGISTER_COMPONENT(InteractiveQuestGardenWorkbench);
    PF_REGISTER_COMPONENT(InteractiveQuestDigGrave);
    PF_REGISTER_COMPONENT(InteractiveQuestExplosiveWall);
    PF_REGISTER_COMPONENT(InteractiveQuestValve);
    PF_REGISTER_COMPONENT(InteractiveQuestKeyPlacement);
    PF_REGISTER_COMPONENT(InteractiveQuestTurnSword);
    PF_REGISTER_COMPONENT(QuestSwordBookcase);
    PF_REGISTER_COMPONENT(InteractiveEndgameDoor);
    PF_REGISTER_COMPONENT(InteractiveQuestWindowBreak);
}

}  // namespace rv

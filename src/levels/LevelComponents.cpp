/*
 * Registers the level component types with the component registry, one macro call per type. The
 * macro is given the class itself, so a type added here also needs its header included above.
 */
#include "levels/LevelComponents.h"

#include "levels/CutsceneDialogue.h"
#include "levels/CutsceneEnding.h"
#include "levels/CutsceneIngame.h"
#include "levels/CutsceneIntro.h"
#include "levels/CutsceneTransition.h"
#include "levels/DelayedLoadLevel.h"
#include "levels/IntroCutscene.h"
#include "levels/LevelController.h"
#include "levels/TransitionAttic.h"
#include "levels/TransitionDoor.h"
#include "levels/TransitionEffect.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLevelComponents() {
    PF_REGISTER_COMPONENT(DelayedLoadLevel);
    PF_REGISTER_COMPONENT(LevelController);
    // The base effect is registered beside the door and attic types derived from it because it is
    // complete by itself: a camera glide with no moving parts.
    PF_REGISTER_COMPONENT(TransitionEffect);
    PF_REGISTER_COMPONENT(TransitionDoor);
    PF_REGISTER_COMPONENT(TransitionAttic);
    PF_REGISTER_COMPONENT(IntroCutscene);
    PF_REGISTER_COMPONENT(CutsceneIntro);
    PF_REGISTER_COMPONENT(CutsceneIngame);
    PF_REGISTER_COMPONENT(CutsceneDialogue);
    PF_REGISTER_COMPONENT(CutsceneTransition);
    PF_REGISTER_COMPONENT(CutsceneEnding);
}

}  // namespace rv

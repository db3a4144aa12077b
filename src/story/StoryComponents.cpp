/*
 * Registers the story components in one function, so that scene data can name them.
 */
#include "story/StoryComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "story/ActivateOnCollide.h"
#include "story/Trigger.h"
#include "story/TriggerDreamSequence.h"
#include "story/TriggerLockVault.h"
#include "story/TriggerOpenVault.h"
#include "story/TriggerRadioTalk.h"
#include "story/TriggerSaveGame.h"
#include "story/TriggerSetInVault.h"
#include "story/TriggerSting.h"
#include "story/TriggerStorageTutorial.h"
#include "story/TriggerText.h"
#include "story/TriggerTurnOnHousePower.h"
#include "story/TriggerTutorialClear.h"
#include "story/TriggerTutorialSetText.h"
#include "story/TriggerUnlockScrapbook.h"
#include "story/UiRadio.h"

namespace rv {

// Has to run before scene data that names these types is read. A new story component needs its
// header included above and a line here.
void RegisterStoryComponents() {
    PF_REGISTER_COMPONENT(UiRadio);
    // The base type is registered as well; its action is empty, so a plain Trigger just marks
    // itself used and, if single-use, gets recorded.
    PF_REGISTER_COMPONENT(Trigger);
    PF_REGISTER_COMPONENT(TriggerText);
    PF_REGISTER_COMPONENT(TriggerTutorialClear);
    PF_REGISTER_COMPONENT(TriggerTutorialSetText);
    PF_REGISTER_COMPONENT(TriggerSaveGame);
    PF_REGISTER_COMPONENT(TriggerStorageTutorial);
    PF_REGISTER_COMPONENT(TriggerUnlockScrapbook);
    PF_REGISTER_COMPONENT(TriggerTurnOnHousePower);
    PF_REGISTER_COMPONENT(TriggerOpenVault);
    PF_REGISTER_COMPONENT(TriggerLockVault);
    // TriggerSetInVault, like ActivateOnCollide below, derives from Component directly and so has
    // no single-use record.
    PF_REGISTER_COMPONENT(TriggerSetInVault);
    PF_REGISTER_COMPONENT(TriggerRadioTalk);
    PF_REGISTER_COMPONENT(TriggerDreamSequence);
    PF_REGISTER_COMPONENT(TriggerSting);
    PF_REGISTER_COMPONENT(ActivateOnCollide);
}

}  // namespace rv

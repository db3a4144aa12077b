/*
 * Registers four component types; scene data that names one of them depends on this having run, so
 * call it before loading scenes.
 */
#include "persistence/PersistenceComponents.h"

#include "persistence/SaveState.h"
#include "persistence/SaveStateLight.h"
#include "persistence/ScoreController.h"
#include "persistence/UID.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterPersistenceComponents() {
    PF_REGISTER_COMPONENT(UID);
    PF_REGISTER_COMPONENT(SaveState);
    PF_REGISTER_COMPONENT(SaveStateLight);
    PF_REGISTER_COMPONENT(ScoreController);
}

}  // namespace rv

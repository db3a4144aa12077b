#include "persistence/PersistenceComponents.h"

#include "persistence/SaveState.h"
#include "persistence/SaveStateLight.h"
#include "persistence/ScoreController.h"
#include "persistence/UID.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterPersistenceComponents() {
    pf::ComponentRegistry::Register<UID>("UID");
    pf::ComponentRegistry::Register<SaveState>("SaveState");
    pf::ComponentRegistry::Register<SaveStateLight>("SaveStateLight");
    pf::ComponentRegistry::Register<ScoreController>("ScoreController");
}

}  // namespace rv

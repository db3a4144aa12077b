#include "world/WorldComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "world/Interactive.h"
#include "world/InteractiveSaveGame.h"

namespace rv {

void RegisterWorldComponents() {
    pf::ComponentRegistry::Register<Interactive>("Interactive");
    pf::ComponentRegistry::Register<InteractiveSaveGame>("InteractiveSaveGame");
}

}  // namespace rv

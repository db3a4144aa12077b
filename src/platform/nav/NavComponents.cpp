#include "platform/nav/NavComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSettings.h"

namespace pf {

void RegisterNavComponents() {
    ComponentRegistry::Register<NavAgent>("NavAgent");
    ComponentRegistry::Register<NavMeshSettings>("NavMeshSettings");
}

}  // namespace pf

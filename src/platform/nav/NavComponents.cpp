/*
 * Enters the navigation components in the registry, which must happen before a scene naming them
 * loads.
 */
#include "platform/nav/NavComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSettings.h"

namespace pf {

void RegisterNavComponents() {
    PF_REGISTER_COMPONENT(NavAgent);
    PF_REGISTER_COMPONENT(NavMeshSettings);
}

}  // namespace pf

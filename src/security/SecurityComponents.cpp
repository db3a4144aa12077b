#include "security/SecurityComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "security/SecurityController.h"

namespace rv {

void RegisterSecurityComponents() { pf::ComponentRegistry::Register<SecurityController>("SecurityController"); }

}  // namespace rv

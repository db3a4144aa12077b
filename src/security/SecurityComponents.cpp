/*
 * Registers the four security components in one call; a new component type needs its header above
 * and its own line in the function.
 */
#include "security/SecurityComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "security/CRTEffect.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"
#include "security/UiSecurityTablet.h"

namespace rv {

void RegisterSecurityComponents() {
    PF_REGISTER_COMPONENT(CRTEffect);
    PF_REGISTER_COMPONENT(SecurityCamera);
    PF_REGISTER_COMPONENT(SecurityController);
    PF_REGISTER_COMPONENT(UiSecurityTablet);
}

}  // namespace rv

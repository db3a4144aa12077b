/*
 * Registers the player's component types with the platform's registry, one macro line per type. A
 * new player component needs its header included above and its own line in the function, or this
 * call leaves it unknown to scene data. Call it before loading scenes that hold these components,
 * since they are looked up by name.
 */
#include "player/PlayerComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/UiAction.h"
#include "player/BrainBob.h"
#include "player/CameraClip.h"
#include "player/CameraRenderPostProcess.h"
#include "player/FootstepSurface.h"
#include "player/HudWeapon.h"
#include "player/HudWeaponSway.h"
#include "player/InputController.h"
#include "player/LeftJoystick.h"
#include "player/PlayerCombat.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"

namespace rv {

void RegisterPlayerComponents() {
    PF_REGISTER_COMPONENT(PlayerController);
    PF_REGISTER_COMPONENT(InputController);
    PF_REGISTER_COMPONENT(LeftJoystick);
    PF_REGISTER_COMPONENT(PlayerMove);
    PF_REGISTER_COMPONENT(PlayerLook);
    PF_REGISTER_COMPONENT(PlayerVitals);
    PF_REGISTER_COMPONENT(PlayerCombat);
    PF_REGISTER_COMPONENT(CameraClip);
    PF_REGISTER_COMPONENT(CameraRenderPostProcess);
    PF_REGISTER_COMPONENT(BrainBob);
    PF_REGISTER_COMPONENT(HudWeaponSway);
    PF_REGISTER_COMPONENT(HudWeapon);
    PF_REGISTER_COMPONENT(FootstepSurface);
}

}  // namespace rv

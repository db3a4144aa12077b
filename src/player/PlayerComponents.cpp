#include "player/PlayerComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/UiAction.h"
#include "player/InputController.h"
#include "player/LeftJoystick.h"
#include "player/PlayerCombat.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"
#include "player/PlayerVitals.h"

namespace rv {

void RegisterPlayerComponents() {
    pf::ComponentRegistry::Register<PlayerController>("PlayerController");
    pf::ActionRegistry::Register<PlayerController>("PlayerController");
    pf::ComponentRegistry::Register<InputController>("InputController");
    pf::ComponentRegistry::Register<LeftJoystick>("LeftJoystick");
    pf::ComponentRegistry::Register<PlayerMove>("PlayerMove");
    pf::ComponentRegistry::Register<PlayerLook>("PlayerLook");
    pf::ComponentRegistry::Register<PlayerVitals>("PlayerVitals");
    pf::ComponentRegistry::Register<PlayerCombat>("PlayerCombat");
}

}  // namespace rv

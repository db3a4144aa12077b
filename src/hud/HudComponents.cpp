#include "hud/HudComponents.h"

#include "hud/UiController.h"
#include "hud/UiDoorCode.h"
#include "hud/UiEntering.h"
#include "hud/UiFadeIn.h"
#include "hud/UiFadeOutTimed.h"
#include "hud/UiTransition.h"
#include "hud/UiVitals.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterHudComponents() {
    pf::ComponentRegistry::Register<UiController>("UiController");
    pf::ComponentRegistry::Register<UiTransition>("UiTransition");
    pf::ComponentRegistry::Register<UiEntering>("UiEntering");
    pf::ComponentRegistry::Register<UiFadeIn>("UiFadeIn");
    pf::ComponentRegistry::Register<UiFadeOutTimed>("UiFadeOutTimed");
    pf::ComponentRegistry::Register<UiVitals>("UiVitals");
    pf::ComponentRegistry::Register<UiDoorCode>("UiDoorCode");
    pf::ActionRegistry::Register<UiController>("UiController");
}

}  // namespace rv

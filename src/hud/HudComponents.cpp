/*
 * Registers the eight HUD component types in one call, which GameSetup makes after the engine
 * services are installed; a new HUD component needs a line here before scene data can use it.
 */
#include "hud/HudComponents.h"

#include "hud/SubtitleText.h"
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
    PF_REGISTER_COMPONENT(SubtitleText);
    PF_REGISTER_COMPONENT(UiController);
    PF_REGISTER_COMPONENT(UiTransition);
    PF_REGISTER_COMPONENT(UiEntering);
    PF_REGISTER_COMPONENT(UiFadeIn);
    PF_REGISTER_COMPONENT(UiFadeOutTimed);
    PF_REGISTER_COMPONENT(UiVitals);
    PF_REGISTER_COMPONENT(UiDoorCode);
}

}  // namespace rv

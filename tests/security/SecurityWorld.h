#pragma once

#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "player/PlayerCombat.h"
#include "player/PlayerController.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"
#include "security/UiSecurityTablet.h"
#include "support/LevelWorld.h"

namespace testutil {

// The security test level (scene 90) headless: three cameras (Hall pans; Study and Kitchen are
// still, Kitchen is broken), the level's map, the tablet on the player rig's HUD and a Ruveva
// standing frozen in the study, in view of the Study camera and of no other.
class SecurityWorld : public LevelWorld {
public:
    static constexpr int kScene = 90;
    static constexpr int kHall = 0, kStudy = 1, kKitchen = 2;

    explicit SecurityWorld(int scene = kScene) { loaded = Start(scene); }

    // Presses the HUD's tablet button and waits for the screen to come up.
    void Raise() {
        ui().ToggleSecurity();
        RunUntil([this] { return !tablet().isTogglingSecurity; }, 2.0);
    }

    rv::UiController& ui() const { return *rv::UiController::ui; }
    rv::UiSecurityTablet& tablet() const { return *ui().uiSecurityTablet; }
    rv::SecurityController& security() const { return *rv::SecurityController::main; }
    rv::SecurityCamera& camera(int i) const { return *security().CameraAt(i); }
    rv::Ruveva& ruveva() const { return *rv::AiController::ai->ruveva; }
    bool screenUp() const { return tablet().uiSecurityTablet->activeSelf(); }
    bool handsHoldTablet() const { return Player().playerCombatComponent->hudWeaponTablet->activeSelf(); }

    bool loaded = false;
};

}  // namespace testutil

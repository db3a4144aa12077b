#pragma once
#include <functional>
#include <string>

#include "game/GameSetup.h"
#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "persistence/SaveTestDoubles.h"
#include "platform/app/EngineServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/SettingsStore.h"
#include "player/PlayerCombat.h"
#include "player/PlayerController.h"
#include "security/SecurityCamera.h"
#include "security/SecurityController.h"
#include "security/UiSecurityTablet.h"

namespace testutil {

// The security test level (scene 90) headless: three cameras (Hall pans; Study and Kitchen are
// still, Kitchen is broken), the level's map, the tablet on the player rig's HUD and a Ruveva
// standing frozen in the study, in view of the Study camera and of no other.
class SecurityWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kScene = 90;
    static constexpr int kHall = 0, kStudy = 1, kKitchen = 2;

    explicit SecurityWorld(int scene = kScene) : settings(env.temp.path()) {
        pf::SettingsStore::SetCurrent(&settings);
        pf::EngineServices::InstallHeadless(rt);
        rv::GameSetup::RegisterGameComponents();
        loaded = rt.LoadSceneNow(scene);
        Run(0.1);
    }
    ~SecurityWorld() { pf::SettingsStore::SetCurrent(nullptr); }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    void Frame() {
        rt.Frame(kFrame);
        elapsed += kFrame;
    }
    double RunUntil(const std::function<bool()>& condition, double limit = 10.0) {
        const double start = elapsed;
        while (elapsed - start < limit) {
            Frame();
            if (condition()) return elapsed - start;
        }
        return -1.0;
    }
    // Presses the HUD's tablet button and waits for the screen to come up.
    void Raise() {
        ui().ToggleSecurity();
        RunUntil([this] { return !tablet().isTogglingSecurity; }, 2.0);
    }

    rv::UiController& ui() const { return *rv::UiController::ui; }
    rv::UiSecurityTablet& tablet() const { return *ui().uiSecurityTablet; }
    rv::SecurityController& security() const { return *rv::SecurityController::main; }
    rv::SecurityCamera& camera(int i) const { return *security().CameraAt(i); }
    rv::PlayerController& player() const { return *rv::PlayerController::main; }
    rv::Ruveva& ruveva() const { return *rv::AiController::ai->ruveva; }
    bool screenUp() const { return tablet().uiSecurityTablet->activeSelf(); }
    bool handsHoldTablet() const { return player().playerCombatComponent->hudWeaponTablet->activeSelf(); }

    SaveEnvironment env;
    pf::SettingsStore settings;
    pf::Runtime rt;
    bool loaded = false;
    double elapsed = 0.0;
};

}  // namespace testutil

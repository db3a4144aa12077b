#pragma once
#include <functional>

#include "game/GameSetup.h"
#include "persistence/SaveState.h"
#include "persistence/SaveTestDoubles.h"
#include "persistence/format/NrbfReader.h"
#include "platform/app/EngineServices.h"
#include "platform/object/SceneManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/SettingsStore.h"
#include "player/PlayerController.h"

namespace testutil {

// Shipped scenes (the test levels 94 the cellar and 95 the attic, or any other) in a headless
// runtime with every game component, its own save and settings folders, and the clock the level
// flow runs on.
class LevelWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    LevelWorld() : settings(env.temp.path()) {
        pf::SettingsStore::SetCurrent(&settings);
        pf::EngineServices::InstallHeadless(rt);
        rv::GameSetup::RegisterGameComponents();
    }
    ~LevelWorld() { pf::SettingsStore::SetCurrent(nullptr); }

    // Loads a scene and lets its objects take their first ticks.
    bool Start(int scene) {
        if (!rt.LoadSceneNow(scene)) return false;
        Run(0.1);
        return true;
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    void Frame() {
        rt.Frame(kFrame);
        elapsed += kFrame;
    }
    // Runs until the condition holds (checked after every frame); the seconds it took, or -1.
    double RunUntil(const std::function<bool()>& condition, double limit = 10.0) {
        const double start = elapsed;
        while (elapsed - start < limit) {
            Frame();
            if (condition()) return elapsed - start;
        }
        return -1.0;
    }
    int Scene() const { return pf::SceneManager::ActiveIndex(); }
    rv::PlayerController& Player() const { return *rv::PlayerController::main; }
    rv::GameData SavedFile() {
        rv::GameData d;
        std::string error;
        auto bytes = env.folder.Read("/gamesave.dat");
        if (!bytes || !rv::DecodeRecord(*bytes, d, error)) ADD_FAILURE() << "no readable save: " << error;
        return d;
    }

    SaveEnvironment env;
    pf::SettingsStore settings;
    pf::Runtime rt;
    double elapsed = 0.0;
};

}  // namespace testutil

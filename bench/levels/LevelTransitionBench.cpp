// A level transition's own cost: the frame that unloads the old level, builds the new one (its
// navigation mesh included), places the player, saves and restores the level's remembered state.
// The target is the largest shipped level (the most scene objects), entered again and again
// from the test cellar with a save record whose lists are full, so the restore compares every
// object with every entry. Goal: under 100 ms per transition.
#include <benchmark/benchmark.h>

#include <string>

#include "levels/LevelController.h"
#include "persistence/SaveState.h"
#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerController.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int kCellar = 94;
constexpr double kFrame = 1.0 / 60.0;

// The level scene (one with a LevelController) that builds the most objects.
int LargestLevel(pf::Runtime& rt, std::size_t& objects) {
    int largest = -1;
    objects = 0;
    for (const auto& [index, file] : rt.scenes().table()) {
        if (!rt.LoadSceneNow(index) || !rt.world().FindComponent<rv::LevelController>()) continue;
        if (rt.world().objectCount() > objects) {
            objects = rt.world().objectCount();
            largest = index;
        }
    }
    return largest;
}

// Every list of the record full of ids that match nothing in the level.
void FillRecord(rv::GameData& d) {
    for (std::size_t i = 0; i < d.itemsPickedUp.size(); ++i) d.itemsPickedUp[i] = 900000 + static_cast<int>(i);
    for (std::size_t i = 0; i < d.triggersUsed.size(); ++i) d.triggersUsed[i] = 910000 + static_cast<int>(i);
    for (std::size_t i = 0; i < d.interactiveUID.size(); ++i) {
        d.interactiveUID[i] = 920000 + static_cast<int>(i);
        d.interactiveState[i] = 2;
    }
}

void BM_LevelTransition(benchmark::State& state) {
    rvtest::HeadlessGame game("bench-levels");
    pf::Runtime& rt = game.rt();
    std::size_t objects = 0;
    const int target = LargestLevel(rt, objects);
    if (target < 0 || !rt.LoadSceneNow(kCellar)) {
        state.SkipWithError("no level scenes to go between");
    } else {
        rt.RunFrames(10, kFrame);
        rv::PlayerController& player = *rv::PlayerController::main;
        FillRecord(rv::SaveState::main->coreGameData);
        for (auto _ : state) {
            player.loadLevelRequested = target;
            player.loadLevelRequestedSpawn = 0;
            player.FinalizeLoadLevel();
            rt.Frame(kFrame);  // the load, the arrival, the save and the restore
            state.PauseTiming();
            rt.RunFrames(2, kFrame);
            state.ResumeTiming();
        }
        state.counters["objects"] = static_cast<double>(objects);
        state.SetLabel("scene " + std::to_string(target));
    }
}
BENCHMARK(BM_LevelTransition)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

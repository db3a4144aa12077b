// One physics tick of a level while the Ruveva hunts: the Ruveva's test level (scene 98) with the
// player rig, 40 interactive objects and 20 items added, the Ruveva chasing the player round the
// rooms (placed back in the back room every two seconds so that it never seizes them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/SceneIndex.h"
#include "core/Tags.h"
#include "game/GameSetup.h"
#include "items/Item.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "world/Interactive.h"

using pf::Vec3;

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 0.02f;

struct HuntedLevel {
    fs::path root = fs::temp_directory_path() / ("rv-bench-monster-" + std::to_string(::getpid()));
    pf::AppOptions options;
    std::unique_ptr<rv::GameSetup> setup;
    std::unique_ptr<pf::Runtime> rt;

    HuntedLevel() {
        pf::Log::SetEchoToStderr(false);
        fs::create_directories(root / "data");
        fs::create_directories(root / "config");
        options.headless = true;
        options.dataDir = (root / "data").string();
        options.configDir = (root / "config").string();
        setup = std::make_unique<rv::GameSetup>(options);
        pf::RuntimeOptions ro;
        ro.assetDir = RUVEVA_SOURCE_DIR "/assets";
        rt = std::make_unique<pf::Runtime>(ro);
        pf::EngineServices::InstallHeadless(*rt);
        rv::GameSetup::RegisterGameComponents();
        rt->scenes().LoadScene(rv::SceneIndex::RuvevaTest);
        rt->Frame(0.0);
        rt->Frame(kStep);
        AddProps();
        for (int i = 0; i < 5; ++i) rt->Frame(kStep);
        // The player looks into the side room, away from the corridor: nothing freezes it.
        if (rv::PlayerController* hub = rv::PlayerController::main.get())
            if (hub->playerLookComponent) hub->playerLookComponent->SetRotation(Vec3(0.0f, 90.0f, 0.0f));
        ResetRuveva();
    }
    ~HuntedLevel() {
        rt.reset();
        setup.reset();
        fs::remove_all(root);
    }
    pf::SceneObject& Prop(const std::string& name, const char* tag, const Vec3& at) {
        pf::SceneObject& o = rt->world().CreateStagedObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(Vec3(0.3f));
        o.AddComponent<pf::MeshRenderer>();
        o.AddComponent<pf::BoxCollider>(Vec3(1.0f));
        o.AddComponent<pf::AudioSource>().playOnAwake = false;
        return o;
    }
    // 40 interactives and 20 items along the walls of the hall, the side room and the back room.
    void AddProps() {
        for (int i = 0; i < 60; ++i) {
            const float along = -4.0f + 8.0f * static_cast<float>(i % 20) / 19.0f;
            const Vec3 at = i < 20   ? Vec3(-4.6f, 0.8f, along)
                            : i < 40 ? Vec3(along, 0.8f, 24.5f)
                                     : Vec3(4.6f, 0.8f, along);
            const bool item = i % 3 == 2;
            pf::SceneObject& o =
                Prop(item ? "Item" : "Interactive", item ? rv::Tags::kItem : rv::Tags::kInteractive, at);
            if (item) {
                o.AddComponent<rv::Item>().itemName = "bench item";
            } else {
                o.AddComponent<rv::Interactive>();
            }
            rt->world().ActivateStaged(o);
        }
    }
    void ResetRuveva() {
        rv::Ruveva* ruveva = rv::AiController::ai ? rv::AiController::ai->ruveva.get() : nullptr;
        if (!ruveva) return;
        ruveva->transform().SetPosition(Vec3(-3.0f, 0.0f, 22.0f));
        ruveva->interestInPlayer = rv::Ruveva::kInterestOnSight;
    }
};

void PhysicsTickWhileTheRuvevaHunts(benchmark::State& state) {
    HuntedLevel level;
    rv::Ruveva* ruveva = rv::AiController::ai ? rv::AiController::ai->ruveva.get() : nullptr;
    if (!ruveva || !rv::PlayerController::main) {
        state.SkipWithError("scene 98 has no Ruveva or player");
        return;
    }
    long long ticks = 0;
    double walked = 0.0;
    for (auto _ : state) {
        level.rt->Frame(kStep);  // one frame holding exactly one physics tick
        if (++ticks % 100 == 0) {
            state.PauseTiming();
            walked += glm::length(ruveva->transform().position() - Vec3(-3.0f, 0.0f, 22.0f));
            level.ResetRuveva();
            level.rt->Frame(kStep);
            state.ResumeTiming();
        }
    }
    // How far it got from the back room in each two seconds of hunting, on average.
    state.counters["metresPer2s"] = ticks >= 100 ? walked / static_cast<double>(ticks / 100) : 0.0;
    state.counters["grabbed"] = rv::PlayerController::main->beingGrabbedByRuveva ? 1 : 0;
    state.counters["interactives"] =
        static_cast<double>(level.rt->world().FindAllWithTag(rv::Tags::kInteractive).size());
    state.counters["items"] = static_cast<double>(level.rt->world().FindAllWithTag(rv::Tags::kItem).size());
}
BENCHMARK(PhysicsTickWhileTheRuvevaHunts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

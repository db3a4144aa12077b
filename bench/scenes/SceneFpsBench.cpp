// Frames per second of the shipped scenes at 1280 x 720 in a real GL window, as a player sees
// them: each scene is loaded, the player's view is turned onto the level's Ruveva, and the frame
// is measured calm (no bulge) and seen (the horror bulge on every frame, its worst case). Run it
// under Xvfb with Mesa's software GL on two cores, the bar being 60 fps:
//   LP_NUM_THREADS=2 xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0,1 bench_scenes [scene...]
// Prints a markdown table: frame time percentiles, fps, CPU of all threads a frame, and per frame
// the camera passes, image effect passes, draw calls, triangles and HUD quads.
// After the timed frames a few more are drawn with the driver counting fragments: the pixels
// shaded a frame and the overdraw (pixels that passed the depth test per screen pixel), which do
// not swing with the machine's load. SCENE_BENCH_SHOTS=folder writes each seen frame there;
// SCENE_BENCH_ASSETS=folder draws another assets folder (the shaders and scenes of a "before").
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineServices.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "player/CameraRenderPostProcess.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "support/GameFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 240;
constexpr int kCountedFrames = 8;
constexpr float kSeenBulge = 0.3f;  // the middle of the game's random swell

struct Row {
    int scene = 0;
    bool seen = false;
    bool ruvevaSeen = false;
    double p50 = 0, p90 = 0, p99 = 0, fps = 0;
    double cpuMs = 0;  // all threads' CPU a frame: two cores give 33 ms of it at 60 fps
    pf::RenderStats stats;
    double fragments = -1, overdraw = -1;  // a frame, counted by the driver
};

// Turns the player's view onto the Ruveva's chest; false when the level has none or no player.
bool AimAtRuveva() {
    rv::PlayerController* player = rv::PlayerController::main.get();
    const rv::Ruveva* ruveva = rv::AiController::ai ? rv::AiController::ai->ruveva.get() : nullptr;
    if (!player || !ruveva || !player->thisCamera || !player->playerLookComponent) return false;
    const pf::Vec3 eye = player->thisCamera->transform().position();
    const pf::Vec3 d = ruveva->transform().position() + pf::Vec3(0.0f, 1.2f, 0.0f) - eye;
    player->playerLookComponent->rotX = std::atan2(d.x, d.z) * 57.29578f;
    player->playerLookComponent->rotY = std::atan2(d.y, std::hypot(d.x, d.z)) * 57.29578f;
    return true;
}

// The player camera's horror look; a rig without one gets it here, as the game's rig has it.
pf::Material* HorrorMaterial() {
    rv::PlayerController* player = rv::PlayerController::main.get();
    if (!player || !player->thisCamera) return nullptr;
    auto* effect = player->thisCamera->GetComponent<rv::CameraRenderPostProcess>();
    if (!effect) effect = &player->thisCamera->object().AddComponent<rv::CameraRenderPostProcess>();
    if (!effect->horrorMaterial) effect->horrorMaterial = std::make_shared<pf::Material>("horror");
    return effect->horrorMaterial.get();
}

// CPU seconds of every thread of the process: llvmpipe shades on worker threads. On a loaded
// machine it says more than the wall clock.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// Averages the driver's fragment counts over a few frames drawn after the timed ones.
template <class DrawFrame>
void CountFragments(pf::RenderSystem& rs, DrawFrame& frame, Row& row) {
    rs.SetCountFragments(true);
    double shaded = 0, passed = 0;
    for (int i = 0; i < kCountedFrames; ++i) {
        frame();
        shaded += static_cast<double>(rs.stats().fragmentsShaded);
        passed += static_cast<double>(rs.stats().samplesPassed);
    }
    rs.SetCountFragments(false);
    const double pixels = static_cast<double>(rs.screenSize().x) * rs.screenSize().y;
    if (rs.stats().fragmentsShaded >= 0) row.fragments = shaded / kCountedFrames;
    if (rs.stats().samplesPassed >= 0) row.overdraw = passed / kCountedFrames / pixels;
}

bool Measure(pf::Runtime& rt, int scene, bool seen, Row& row) {
    if (!rt.LoadSceneNow(scene)) return false;
    rt.RunFrames(5, kFrame);
    AimAtRuveva();
    pf::Material* horror = HorrorMaterial();
    auto frame = [&] {
        // The game sets the next frame's swell while drawing this one; the bench holds it.
        if (horror) horror->SetFloat("_BulgeAmount", seen ? kSeenBulge : 0.0f);
        rt.Frame(kFrame);
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();  // uploads, batches, shader variants
    pf::RenderSystem* rs = pf::RenderSystem::Current();
    std::vector<double> ms;
    ms.reserve(kMeasuredFrames);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    row = Row{scene, seen, false, Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 0.99), kMeasuredFrames / total, 0.0,
              rs->stats()};
    row.cpuMs = (ProcessCpuSeconds() - cpuStart) * 1000.0 / kMeasuredFrames;
    CountFragments(*rs, frame, row);
    row.ruvevaSeen = seen && rv::AiController::ai && rv::AiController::ai->ruveva && rv::AiController::ai->ruveva->isBeenLookedAt;
    if (const char* dir = std::getenv("SCENE_BENCH_SHOTS"); dir && seen)
        rs->SaveScreenshot((fs::path(dir) / ("scene-" + std::to_string(scene) + ".png")).string());
    return true;
}

std::vector<int> DefaultScenes(pf::Runtime& rt) {
    // Every level and test level with a player in it: the house, the pages maps, the test rooms.
    std::vector<int> scenes;
    for (const auto& [index, file] : rt.scenes().table())
        if ((index >= 2 && index <= 9) || index == 11 || index == 19 || (index >= 21 && index <= 23) || index >= 90)
            scenes.push_back(index);
    return scenes;
}

void PrintHeader() {
    std::printf("| scene | Ruveva | p50 ms | p90 ms | p99 ms | fps | CPU ms | cameras | effect passes | draw calls | triangles | HUD quads | M fragments shaded | overdraw |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
}

void PrintRows(const std::vector<Row>& rows) {
    for (const Row& r : rows)
        std::printf("| %d | %s | %.1f | %.1f | %.1f | %.0f | %.1f | %d | %d | %d | %d | %d | %.2f | %.2f |\n", r.scene,
                    r.seen ? (r.ruvevaSeen ? "seen, bulge" : "bulge (not in view)") : "calm", r.p50, r.p90, r.p99, r.fps,
                    r.cpuMs, r.stats.cameras, r.stats.effectPasses, r.stats.drawCalls, r.stats.triangles, r.stats.overlayQuads,
                    r.fragments / 1e6, r.overdraw);
    std::fflush(stdout);
}

// One scene in a fresh engine and window: a level's persistent objects never reach the next.
int MeasureScene(int scene, bool listOnly, std::vector<int>& list) {
    // Save and settings folders of this process's own, current while it measures and removed
    // after; the engine goes before them.
    rvtest::GameFolders folders("bench-scenes");
    pf::RuntimeOptions runtimeOptions;
    if (const char* assets = std::getenv("SCENE_BENCH_ASSETS")) runtimeOptions.assetDir = assets;
    pf::Runtime rt(runtimeOptions);
    pf::AppOptions options;
    options.width = 1280;
    options.height = 720;
    options.headless = listOnly;
    options.assetDir = runtimeOptions.assetDir.string();
    std::string error;
    if (!pf::EngineServices::Install(rt, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (listOnly) {
        list = DefaultScenes(rt);
        return 0;
    }
    rv::GameSetup::RegisterGameComponents();
    std::vector<Row> rows;
    int status = 0;
    for (bool seen : {false, true}) {
        Row row;
        if (Measure(rt, scene, seen, row)) rows.push_back(row);
        else std::fprintf(stderr, "scene %d did not load\n", scene), status = 1;
    }
    PrintRows(rows);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<int> scenes;
    for (int i = 1; i < argc; ++i) scenes.push_back(std::atoi(argv[i]));
    if (scenes.empty() && MeasureScene(0, true, scenes) != 0) return 1;
    PrintHeader();
    int status = 0;
    for (int scene : scenes) {
        const pid_t child = ::fork();
        if (child == 0) std::_Exit(MeasureScene(scene, false, scenes));
        int result = 1;
        if (child < 0 || ::waitpid(child, &result, 0) < 0 || !WIFEXITED(result) || WEXITSTATUS(result) != 0) status = 1;
    }
    return status;
}

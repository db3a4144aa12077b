// One frame with the security tablet up, at 1280 x 720 in a real GL window: the viewed camera
// draws the security test level (scene 90) into the feed texture through its old-screen effect,
// and the HUD draws the tablet over an empty screen (the player's camera is dark meanwhile).
// Beside it the same level through the player's own eyes, for comparison. Run it under Xvfb with
// Mesa's software GL on two cores:
//   LP_NUM_THREADS=2 xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0,1 bench_security
// (without a display it uses SDL's offscreen driver). Argument: 1 the tablet up on the Study
// camera, where the Ruveva stands (its interference flickers), 0 the player's view.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game/GameSetup.h"
#include "hud/UiController.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineServices.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"
#include "security/UiSecurityTablet.h"
#include "support/GameFolders.h"

namespace {

constexpr int kSecurityLevel = 90;
constexpr int kStudyCamera = 1;
constexpr double kFrame = 1.0 / 60.0;

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Raises the tablet and looks through the Study camera; false when the level has no tablet.
bool RaiseOnStudy(pf::Runtime& rt) {
    rv::UiController* ui = rv::UiController::ui.get();
    if (!ui || !ui->uiSecurityTablet) return false;
    ui->ToggleSecurity();
    rt.RunFrames(60, kFrame);  // the 0.65 s raise
    if (!ui->securityUp || ui->uiSecurityTablet->isTogglingSecurity) return false;
    ui->uiSecurityTablet->SecurityButtonClicked(kStudyCamera);
    return true;
}

void BM_SecurityFeedFrameGl(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    rvtest::GameFolders folders("bench-security");
    {
        pf::Runtime rt;
        pf::AppOptions options;
        options.width = 1280;
        options.height = 720;
        std::string error;
        if (!pf::EngineServices::Install(rt, options, error)) {
            state.SkipWithError(error.c_str());
        } else {
            rv::GameSetup::RegisterGameComponents();
            if (!rt.LoadSceneNow(kSecurityLevel)) {
                state.SkipWithError("the security test level did not load");
            } else if (rt.RunFrames(10, kFrame); state.range(0) && !RaiseOnStudy(rt)) {
                state.SkipWithError("the tablet did not come up");
            } else {
                rt.RunFrames(10, kFrame);  // uploads and shader warm-up
                pf::RenderSystem* rs = pf::RenderSystem::Current();
                // SECURITY_BENCH_SHOT=file.png writes the frame as the benchmark sees it, to look at.
                if (const char* shot = std::getenv("SECURITY_BENCH_SHOT")) rs->SaveScreenshot(shot);
                const double cpuStart = ProcessCpuSeconds();
                for (auto _ : state) rt.Frame(kFrame);
                state.counters["fps"] =
                    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
                state.counters["cpuMsPerFrame"] =
                    (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(state.iterations());
                state.counters["cameras"] = rs->stats().cameras;
                state.counters["drawCalls"] = rs->stats().drawCalls;
                state.counters["effectPasses"] = rs->stats().effectPasses;
            }
        }
    }
}
BENCHMARK(BM_SecurityFeedFrameGl)
    ->ArgName("tablet")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

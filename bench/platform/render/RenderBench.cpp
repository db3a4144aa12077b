// Frames per second of the test level at 1280 x 720 in a real GL window (run it under Xvfb with
// Mesa's software GL: the bar is 60 on llvmpipe with two cores, LP_NUM_THREADS=2), and the cost of
// the same frame headless. Arguments: whether the Ruveva is seen (the horror effect bulges, a
// full-screen pass), and the 3D picture's resolution in percent of the screen.
//   LP_NUM_THREADS=2 xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0,1 bench_render
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

#include "BenchLevel.h"
#include "platform/render/gl/GlRenderSystem.h"

namespace {

// CPU seconds of every thread of the process: llvmpipe shades on worker threads.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void BM_RenderTestLevelGl(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    pf::Runtime rt;
    pf::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    options.resizable = false;
    std::string error;
    pf::RenderSystem* rs = pf::AddGlRenderSystem(rt, options, error);
    if (!rs) {
        state.SkipWithError(error.c_str());
        return;
    }
    pf::bench::BenchLevel level = pf::bench::BuildBenchLevel(rt, *rs);
    level.horror->SetFloat("_BulgeAmount", state.range(0) ? 0.4f : 0.0f);
    rs->SetRenderScale(static_cast<float>(state.range(1)) / 100.0f);
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60.0);  // uploads, batches, shader warm-up
    // RENDER_BENCH_SHOT=file.png writes the level as the benchmark sees it, to look at.
    if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) rs->SaveScreenshot(shot);
    int frame = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        pf::bench::MoveCamera(*level.camera, frame++);
        rt.Frame(1.0 / 60.0);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // All threads' CPU a frame: what two cores must fit into 16.7 ms each for 60 fps.
    state.counters["cpuMsPerFrame"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = rs->stats().drawCalls;
    state.counters["triangles"] = rs->stats().triangles;
    state.counters["renderers"] = level.renderers;
    state.counters["batches"] = rs->stats().staticBatches;
}
BENCHMARK(BM_RenderTestLevelGl)
    ->ArgNames({"seen", "scale"})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({0, 75})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

void BM_RenderTestLevelHeadless(benchmark::State& state) {
    pf::Runtime rt;
    pf::RenderSystem& rs = pf::RenderSystem::AddHeadless(rt, pf::IVec2(1280, 720));
    pf::bench::BenchLevel level = pf::bench::BuildBenchLevel(rt, rs);
    int frame = 0;
    for (auto _ : state) {
        pf::bench::MoveCamera(*level.camera, frame++);
        rt.Frame(1.0 / 60.0);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderTestLevelHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

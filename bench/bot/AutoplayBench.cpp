// The autoplay bot's runs as a measure of the whole game headless: the story and each built pages
// map, a bot run from the title (bounded to twenty game minutes) reports game seconds per wall second
// (goal >= 1000), the peak resident memory (goal < 64 MB), the slowest frame and the frames that
// loaded a level (the load time of each level entered). A pages run lasts a minute or two of game
// time, so its rate is mostly its loads; the play itself is measured per level by ten game minutes
// of the bot's random play there (loads counted apart), in wall and in CPU seconds (the build
// machine is shared: CPU seconds are the steadier figure).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "bot/AutoplayBot.h"
#include "bot/BotOptions.h"
#include "bot/Walkthrough.h"
#include "core/SceneIndex.h"
#include "game/GameSetup.h"
#include "platform/app/AppRunner.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long long kFrameBound = 20 * 60 * 60;

struct Measures {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double loadWallSeconds = 0.0;  // in the frames that loaded a level
    double slowestFrameMs = 0.0;
    double slowestLoadMs = 0.0;
    double loadMsTotal = 0.0;
    int loads = 0;
};

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One bot run headless: from the title, or (scene >= 0) from that level's start.
Measures Play(const std::string& run, int scene = -1, long long frames = kFrameBound) {
    const fs::path root = fs::temp_directory_path() / ("rv-bench-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(root);
    rv::BotOptions bot;
    bot.autoplay = run;
    pf::AppOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = (root / "data").string();
    options.configDir = (root / "config").string();
    if (scene >= 0) options.startScene = scene;
    rv::AutoplayBot::Prepare(bot, options, scene >= 0);

    Measures m;
    rv::GameSetup setup(options);
    pf::AppRunner runner(options);
    setup.Attach(runner);
    auto autoplay = rv::AutoplayBot::AttachTo(runner, bot, options);
    Clock::time_point last;
    int active = -1;
    double cpuStart = 0.0;
    runner.AddStartObserver([&](pf::Runtime&) {
        last = Clock::now();
        active = pf::SceneManager::ActiveIndex();
        cpuStart = CpuSeconds();
    });
    runner.AddFrameObserver([&](pf::Runtime&, long long) {
        const auto now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        m.gameSeconds += options.frameTime;
        m.slowestFrameMs = std::max(m.slowestFrameMs, ms);
        if (pf::SceneManager::ActiveIndex() != active) {
            active = pf::SceneManager::ActiveIndex();
            ++m.loads;
            m.loadMsTotal += ms;
            m.loadWallSeconds += ms / 1000.0;
            m.slowestLoadMs = std::max(m.slowestLoadMs, ms);
        }
    });
    runner.AddShutdownObserver([&](pf::Runtime&) { m.cpuSeconds = CpuSeconds() - cpuStart; });
    const auto start = Clock::now();
    runner.Run();
    m.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    fs::remove_all(root);
    return m;
}

void Report(benchmark::State& state, const Measures& m) {
    state.counters["game_s_per_wall_s"] = m.gameSeconds / std::max(m.wallSeconds, 1e-9);
    state.counters["game_s"] = m.gameSeconds;
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.counters["slowest_frame_ms"] = m.slowestFrameMs;
    state.counters["slowest_load_ms"] = m.slowestLoadMs;
    state.counters["mean_load_ms"] = m.loads ? m.loadMsTotal / m.loads : 0.0;
}

void BM_AutoplayPagesRun(benchmark::State& state) {
    const int map = static_cast<int>(state.range(0));
    if (rv::Walkthrough::SceneFile(RUVEVA_SOURCE_DIR "/assets", rv::SceneIndex::PagesMap(map)).empty()) {
        state.SkipWithError("the map is not built yet");
        return;
    }
    pf::Log::SetEchoToStderr(false);
    Measures m;
    for (auto _ : state) m = Play("pages" + std::to_string(map));
    Report(state, m);
    pf::Log::SetEchoToStderr(true);
}

// The story from the title, through every level it reaches within the bound.
void BM_AutoplayStoryRun(benchmark::State& state) {
    pf::Log::SetEchoToStderr(false);
    Measures m;
    for (auto _ : state) m = Play("story");
    Report(state, m);
    pf::Log::SetEchoToStderr(true);
}

// Ten game minutes of random play from a level's start (the bot walks, looks, taps, dies and goes
// through doors). The wall rate leaves out the frames that loaded a level (reported as loads), the
// CPU rate counts the whole run. Peak memory is the process's so far: the runs share it.
void BM_LevelPlay(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    if (rv::Walkthrough::SceneFile(RUVEVA_SOURCE_DIR "/assets", scene).empty()) {
        state.SkipWithError("the level is not built yet");
        return;
    }
    pf::Log::SetEchoToStderr(false);
    Measures m;
    for (auto _ : state) m = Play("random", scene, 10 * 60 * 60);
    state.counters["game_s_per_wall_s"] = m.gameSeconds / std::max(m.wallSeconds - m.loadWallSeconds, 1e-9);
    state.counters["game_s_per_cpu_s"] = m.gameSeconds / std::max(m.cpuSeconds, 1e-9);
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.counters["slowest_frame_ms"] = m.slowestFrameMs;
    state.counters["loads"] = m.loads;
    state.counters["slowest_load_ms"] = m.slowestLoadMs;
    pf::Log::SetEchoToStderr(true);
}

}  // namespace

BENCHMARK(BM_AutoplayStoryRun)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_AutoplayPagesRun)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LevelPlay)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(11)->Arg(19)->Arg(21)
    ->Arg(22)->Arg(23)->Arg(98)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();

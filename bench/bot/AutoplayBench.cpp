// The autoplay bot's runs as a measure of the whole game headless: the story and each built pages
// map, a bot run from the title (bounded to twenty game minutes) reports game seconds per wall second
// (goal >= 1000), the peak resident memory (goal < 64 MB), the slowest frame and the frames that
// loaded a level (the load time of each level entered).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

Measures Play(const std::string& run) {
    const fs::path root = fs::temp_directory_path() / ("rv-bench-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(root);
    rv::BotOptions bot;
    bot.autoplay = run;
    pf::AppOptions options;
    options.headless = true;
    options.frames = kFrameBound;
    options.dataDir = (root / "data").string();
    options.configDir = (root / "config").string();
    rv::AutoplayBot::Prepare(bot, options, false);

    Measures m;
    rv::GameSetup setup(options);
    pf::AppRunner runner(options);
    setup.Attach(runner);
    auto autoplay = rv::AutoplayBot::AttachTo(runner, bot, options);
    Clock::time_point last;
    int scene = -1;
    runner.AddStartObserver([&](pf::Runtime&) { last = Clock::now(); });
    runner.AddFrameObserver([&](pf::Runtime&, long long) {
        const auto now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        m.gameSeconds += options.frameTime;
        m.slowestFrameMs = std::max(m.slowestFrameMs, ms);
        if (pf::SceneManager::ActiveIndex() != scene) {
            scene = pf::SceneManager::ActiveIndex();
            ++m.loads;
            m.loadMsTotal += ms;
            m.slowestLoadMs = std::max(m.slowestLoadMs, ms);
        }
    });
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

}  // namespace

BENCHMARK(BM_AutoplayStoryRun)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_AutoplayPagesRun)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();

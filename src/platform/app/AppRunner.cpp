#include "platform/app/AppRunner.h"

#include <chrono>
#include <thread>

#include "platform/log/Log.h"

namespace pf {

int AppRunner::Run() {
    RuntimeOptions ro;
    if (!options_.assetDir.empty()) ro.assetDir = options_.assetDir;
    ro.seed = options_.seed;
    Runtime rt(ro);
    std::string error;
    if (installer_ && !installer_(rt, options_, error)) {
        Log::Error(error);
        return 1;
    }
    if (!rt.LoadSceneNow(options_.startScene)) return 1;
    Loop(rt);
    for (auto& observe : shutdownObservers_) observe(rt);
    return 0;
}

void AppRunner::Loop(Runtime& rt) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        if (rt.quitRequested()) break;
        double delta = options_.frameTime;
        if (!options_.headless) {
            auto now = Clock::now();
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        rt.Frame(delta);
        for (auto& observe : observers_) observe(rt, frame);
        if (!options_.headless) {
            // Pace to the target frame rate (60 when the game leaves it to the platform).
            int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
            auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

}  // namespace pf

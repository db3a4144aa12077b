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
    for (auto& observe : startObservers_) observe(rt);
    Loop(rt);
    for (auto& observe : shutdownObservers_) observe(rt);
    return failed_ ? 1 : 0;
}

void AppRunner::Loop(Runtime& rt) {
    using Clock = std::chrono::steady_clock;
    // Headless and scripted runs step a fixed frame time, so that a script plays the same way on
    // every run (in a window as well, where it is still paced to the real clock); a window that
    // is played by hand measures each frame.
    const bool fixedTime = options_.headless || !options_.inputScript.empty() || options_.codeInput;
    auto last = Clock::now();
    for (long long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        if (rt.quitRequested()) break;
        const auto start = Clock::now();
        double delta = fixedTime ? options_.frameTime : std::chrono::duration<double>(start - last).count();
        for (auto& hook : frameTimeHooks_) delta = hook(frame, delta);
        last = start;
        rt.Frame(delta);
        for (auto& observe : observers_) observe(rt, frame);
        if (!options_.headless) std::this_thread::sleep_until(start + FramePeriod(fixedTime));
    }
}

std::chrono::steady_clock::duration AppRunner::FramePeriod(bool fixedTime) const {
    // A played window keeps to the game's target frame rate (60 when it leaves it to the platform).
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const double seconds = fixedTime ? options_.frameTime : 1.0 / fps;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace pf

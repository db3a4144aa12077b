#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "platform/app/AppOptions.h"
#include "platform/runtime/Runtime.h"

namespace pf {

// Runs the game: makes the runtime, lets the caller install the engine services and game types,
// loads the start scene and drives frames until quit or the frame count is reached. Headless and
// scripted runs use a fixed frame time; a window played by hand uses the real clock. A window is
// paced to the real clock either way.
class AppRunner {
public:
    // Installs services into the runtime; false with a message when the run cannot start
    // (e.g. no display for a window).
    using Installer = std::function<bool(Runtime&, const AppOptions&, std::string& error)>;
    // Called after every frame (traces, screenshots).
    using FrameObserver = std::function<void(Runtime&, long long frame)>;
    // Called once after the last frame, while the runtime still stands.
    using ShutdownObserver = std::function<void(Runtime&)>;

    // Called once after the start scene loaded, before the first frame.
    using StartObserver = std::function<void(Runtime&)>;
    // The time step of a frame: given the frame and the step the runner would use, returns the
    // one to use (a replay plays the recorded steps; a recorder writes them down).
    using FrameTimeHook = std::function<double(long long frame, double delta)>;

    explicit AppRunner(AppOptions options) : options_(std::move(options)) {}
    void SetInstaller(Installer installer) { installer_ = std::move(installer); }
    void AddFrameObserver(FrameObserver observer) { observers_.push_back(std::move(observer)); }
    void AddShutdownObserver(ShutdownObserver observer) { shutdownObservers_.push_back(std::move(observer)); }
    void AddStartObserver(StartObserver observer) { startObservers_.push_back(std::move(observer)); }
    void AddFrameTimeHook(FrameTimeHook hook) { frameTimeHooks_.push_back(std::move(hook)); }

    // Returns the process exit status: 1 when the run could not start or an output it was asked
    // for failed (MarkFailed), else 0.
    int Run();
    // An output of the run (a trace, a picture) could not be written: the run goes on and ends
    // with exit status 1. The reason is logged by the caller.
    void MarkFailed() { failed_ = true; }

private:
    void Loop(Runtime& rt);
    std::chrono::steady_clock::duration FramePeriod(bool fixedTime) const;

    bool failed_ = false;
    AppOptions options_;
    Installer installer_;
    std::vector<FrameObserver> observers_;
    std::vector<ShutdownObserver> shutdownObservers_;
    std::vector<StartObserver> startObservers_;
    std::vector<FrameTimeHook> frameTimeHooks_;
};

}  // namespace pf

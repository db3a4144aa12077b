#pragma once
#include <map>
#include <string>

#include "platform/app/AppOptions.h"

namespace pf {
class AppRunner;
}

namespace rv {

// Plays an InputRecorder recording back headless: the same start scene, seed, input mode and
// screen, each frame's recorded time step, and the recorded events on their frames through the
// scripted input. Run from the same save and settings folders' contents as the recorded run,
// the replay traces the same frames.
class InputReplay {
public:
    // Reads the recording and sets the options it fixes (headless, scene, seed, mode, size and,
    // unless given, the frame count); false with the reason for a file that is no recording.
    bool Load(const std::string& path, pf::AppOptions& options, std::string& error);
    void AttachTo(pf::AppRunner& runner) const;

    const std::string& script() const { return script_; }
    double StepOf(long long frame, double fallback) const;

private:
    bool ReadStart(const std::string& line, pf::AppOptions& options, std::string& error);

    std::string path_;
    std::string script_;
    std::map<long long, double> steps_;
    long long frames_ = -1;
};

}  // namespace rv

#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/input/InputTypes.h"

namespace pf {
class AppRunner;
}

namespace rv {

// Writes a run's input, as bug reports need it: the events each frame's input took from its
// source, as input script lines stamped with their frame, and each frame's time step where it
// changes. A recording reads:
//
//   # ruveva input recording
//   start scene=19 seed=5 mode=desktop size=1280x720
//   0 step 0.0166666675
//   12 key down W
//   40 mouse delta 35 -2.5
//   end 600
//
// InputReplay plays it back headless to the same frames.
class InputRecorder {
public:
    explicit InputRecorder(const std::string& path, const pf::AppOptions& options);
    // Records the runner's run into `path`; false (logged) when the file cannot be written.
    static bool AttachTo(pf::AppRunner& runner, const std::string& path, const pf::AppOptions& options);

    bool isOpen() const { return out_.is_open(); }
    void Events(std::int64_t frame, const std::vector<pf::InputEvent>& events);
    double Step(long long frame, double delta);
    void Finish();

private:
    std::string path_;
    std::ofstream out_;
    double lastStep_ = -1.0;
    long long frames_ = 0;
};

}  // namespace rv

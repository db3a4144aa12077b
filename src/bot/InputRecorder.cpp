/*
 * Turns a run into a text recording while it is being played. AttachTo hooks one recorder into the
 * runner: the input's event tap feeds Events, the frame time hook feeds Step, and the shutdown
 * observer calls Finish, which writes the end line and checks the stream. The callbacks share
 * ownership of the recorder, so it outlives AttachTo.
 */
#include "bot/InputRecorder.h"

#include <cstdio>
#include <memory>

#include "bot/InputEventText.h"
#include "platform/app/AppRunner.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace rv {

namespace {

const char* ModeName(pf::InputModeChoice choice) {
    switch (choice) {
        case pf::InputModeChoice::Desktop:
            return "desktop";
        case pf::InputModeChoice::Touch:
            return "touch";
        case pf::InputModeChoice::Auto:
            break;
    }
    // Auto is written as the mode in effect when the recorder is built, so a replay does not have
    // to choose again.
    return pf::Input::isTouchMode() ? "touch" : "desktop";
}

}  // namespace

InputRecorder::InputRecorder(const std::string& path, const pf::AppOptions& options)
    : path_(path), out_(path, std::ios::out | std::ios::trunc) {
    if (!out_.is_open()) return;
    out_ << "# ruveva input recording\n";
    out_ << "start scene=" << options.startScene << " seed=" << options.seed << " mode=" << ModeName(options.inputMode)
         << " size=" << options.width << "x" << options.height << "\n";
}

bool InputRecorder::AttachTo(pf::AppRunner& runner, const std::string& path, const pf::AppOptions& options) {
    auto recorder = std::make_shared<InputRecorder>(path, options);
    if (!recorder->isOpen()) {
        pf::Log::Error("Cannot write the input recording " + path);
        return false;
    }
    runner.AddStartObserver([recorder](pf::Runtime&) {
        if (pf::Input* input = pf::Input::CurrentOrNull())
            input->SetEventTap([recorder](std::int64_t frame, const std::vector<pf::InputEvent>& events) {
                recorder->Events(frame, events);
            });
    });
    runner.AddFrameTimeHook([recorder](long long frame, double delta) { return recorder->Step(frame, delta); });
    runner.AddShutdownObserver([recorder, &runner](pf::Runtime&) {
        recorder->Finish();
        if (!recorder->isOpen()) runner.MarkFailed();
    });
    return true;
}

void InputRecorder::Events(std::int64_t frame, const std::vector<pf::InputEvent>& events) {
    for (const pf::InputEvent& e : events) out_ << frame << ' ' << InputEventText::Format(e) << '\n';
}

double InputRecorder::Step(long long frame, double delta) {
    // Frames count from 0, so a last frame of 599 gives "end 600".
    frames_ = frame + 1;
    if (delta != lastStep_) {
        char buffer[48];
        // 17 significant digits bring a double back bit for bit when it is parsed.
        std::snprintf(buffer, sizeof buffer, "%lld step %.17g\n", frame, delta);
        out_ << buffer;
        lastStep_ = delta;
    }
    return delta;
}

void InputRecorder::Finish() {
    out_ << "end " << frames_ << '\n';
    out_.flush();
    // Stream errors stick, so this one check after the flush also catches an earlier failed write.
    if (!out_) {
        pf::Log::Error("The input recording " + path_ + " could not be written");
        // Closing is the signal to the shutdown observer, which finds isOpen() false and marks the
        // run failed.
        out_.close();
    }
}

}  // namespace rv

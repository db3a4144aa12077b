/*
 * Reads a recording into memory, then feeds it to a run. Load sorts the lines: the start line goes
 * into the options, step lines into a map by frame, the end line into the frame count, and the
 * rest into a script for the scripted input. AttachTo comes after Load, since it copies what Load
 * filled in: the copy adds the script when the run starts and answers for each frame's time step.
 */
#include "bot/InputReplay.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>

#include "bot/BotHands.h"
#include "platform/app/AppRunner.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"

namespace rv {

namespace {

constexpr std::uintmax_t kMaxRecordingBytes = 64u << 20;

// The number must fill the whole text: "12x" and an empty text both fail.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool InputReplay::ReadStart(const std::string& line, pf::AppOptions& options, std::string& error) {
    std::istringstream words(line);
    std::string word;
    words >> word;  // "start"
    while (words >> word) {
        const auto eq = word.find('=');
        // A word without '=' is all key with an empty value, which the number parsers refuse.
        const std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        bool ok = true;
        if (key == "scene")
            ok = ParseWhole(value, options.startScene) && options.startScene >= 0;
        else if (key == "seed")
            ok = ParseWhole(value, options.seed);
        else if (key == "mode")
            options.inputMode = value == "touch" ? pf::InputModeChoice::Touch : pf::InputModeChoice::Desktop;
        else if (key == "size") {
            const auto x = value.find('x');
            ok = x != std::string::npos && ParseWhole(value.substr(0, x), options.width) &&
                 ParseWhole(value.substr(x + 1), options.height) && options.width > 0 && options.height > 0 &&
                 options.width <= 8192 && options.height <= 8192;
        }
        if (!ok) return error = path_ + ": bad start value '" + word + "'", false;
    }
    return true;
}

bool InputReplay::Load(const std::string& path, pf::AppOptions& options, std::string& error) {
    path_ = path;
    std::error_code ec;
    // Checked before opening, because the events are gathered in memory.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxRecordingBytes)
        return error = path + " is not a recording (not a regular file of at most 64 MiB)", false;
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line != "# ruveva input recording")
        return error = path + " is not a recording (its first line is not '# ruveva input recording')", false;
    bool started = false;
    while (std::getline(in, line)) {
        if (line.starts_with("start ")) {
            if (!ReadStart(line, options, error)) return false;
            started = true;
        } else if (line.starts_with("end ")) {
            if (!ParseWhole(line.substr(4), frames_) || frames_ < 0) return error = path + ": bad end line", false;
        } else if (const auto step = line.find(" step "); step != std::string::npos) {
            long long frame = 0;
            double seconds = 0.0;
            // " step " is six characters long, hence the offset. The range test is negated as a
            // whole so that a NaN, which compares false, is refused too.
            if (!ParseWhole(line.substr(0, step), frame) || !ParseWhole(line.substr(step + 6), seconds) ||
                !(seconds > 0.0 && seconds < 10.0))
                return error = path + ": bad step line '" + line + "'", false;
            steps_[frame] = seconds;
        } else {
            script_ += line;
            script_ += '\n';
        }
    }
    if (!started) return error = path + " has no start line", false;
    options.headless = true;
    options.inputScript.clear();
    // A frame count already set in the options wins; a recording without an end line leaves
    // frames_ at -1 and the option alone.
    if (options.frames < 0 && frames_ >= 0) options.frames = frames_;
    return true;
}

double InputReplay::StepOf(long long frame, double fallback) const {
    // The last change at or before the frame holds. With steps at 0 and 40, frame 39 gets the step
    // of 0 and frame 40 its own; a frame before the first entry gets the fallback.
    auto it = steps_.upper_bound(frame);
    if (it == steps_.begin()) return fallback;
    return std::prev(it)->second;
}

void InputReplay::AttachTo(pf::AppRunner& runner) const {
    // The callbacks run after this returns, so they share a copy and do not depend on this
    // object's lifetime.
    auto self = std::make_shared<InputReplay>(*this);
    runner.AddStartObserver([self](pf::Runtime&) {
        pf::ScriptedInputSource* source = BotHands::FindSource();
        if (!source) return pf::Log::Error("The replay found no scripted input to play " + self->path_);
        source->AddScript(self->script_, self->path_);
    });
    runner.AddFrameTimeHook([self](long long frame, double delta) { return self->StepOf(frame, delta); });
}

}  // namespace rv

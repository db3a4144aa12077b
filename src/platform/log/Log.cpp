/*
 * Sends each line to stderr, if echo is on, and then to the installed sinks in order. The sinks,
 * the id counter and the echo flag live in one shared state without a lock, so calls from several
 * threads need outside synchronization. LogCapture is a sink with a lifetime: it sets the echo
 * flag, collects lines, and puts the old flag back when destroyed.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace pf {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (s.echo) {
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Error ? "error" : "info",
                     static_cast<int>(line.size()), line.data());
    }
    for (auto& [id, sink] : s.sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool on) { State().echo = on; }

LogCapture::LogCapture(bool echo) : previousEcho_(State().echo) {
    State().echo = echo;
    // The sink holds this, which is why a capture cannot be copied and must remove its sink on
    // destruction.
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    // Nested captures must end in reverse order for the first echo setting to return.
    State().echo = previousEcho_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsError(std::string_view text) const {
    for (const Line& l : lines_)
        if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line that holds the text twice adds 1.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace pf

#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

enum class LogLevel { Info, Error };

// The engine log: information and error lines. By default lines go to stderr; a test can capture
// them (LogCapture) and a front end can add its own sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Installs a sink; returns an id for RemoveSink. Sinks are called in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Turns the default stderr output on or off (off in quiet test runs).
    static void SetEchoToStderr(bool on);
};

// Collects every log line written while it lives; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of the given level contains the text.
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sinkId_;
    bool previousEcho_;
};

}  // namespace pf

/*
 * Plays input from text, where a script line becomes a timed event that Poll hands out when its
 * frame or time comes. FromFile loads the text with ReadScriptFile and passes it to AddScript,
 * which has ParseLine check each line and append it to lines_. Poll walks lines_ in order through
 * next_, so a line that is not due yet holds back those after it. It also sends the second half of
 * taps and clicks from followUps_ and empties pushed_. lastFrame_ and lastTime_ remember when the
 * last line played, as the base for relative times.
 */
#include "platform/input/ScriptedInputSource.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace pf {
namespace {

using Kind = InputEvent::Kind;

// Splits at whitespace and stops at the first '#', even inside a word. No word in the result is
// empty, which lets ParseLine call front() and back() on the first one.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == '#') break;
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied before the next word
            // starts.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Script numbers stay well inside what a float and an int hold.
constexpr double kMaxMagnitude = 1e9;

// The whole word must be a number: "2.5x" leaves a rest and fails. from_chars takes no leading
// plus, so one is removed first; it does read "inf" and "nan", which isfinite rejects. `out` may
// have been written even when the result is false.
bool Number(std::string_view s, double& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out) && std::fabs(out) <= kMaxMagnitude;
}

// What a log line shows of a word: a long one is cut, with its length.
std::string Shown(std::string_view word) {
    constexpr std::size_t kShown = 24;
    if (word.size() <= kShown) return std::string(word);
    return std::string(word.substr(0, kShown)) + "... (" + std::to_string(word.size()) + " characters)";
}

// Accepts no plus sign, fraction or trailing character, and from_chars reports a value outside the
// range of int as an error.
bool Whole(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseButton(const std::string& word, MouseButton& out) {
    const std::string w = Lower(word);
    if (w == "left") out = MouseButton::Left;
    else if (w == "right") out = MouseButton::Right;
    else if (w == "middle") out = MouseButton::Middle;
    else return false;
    return true;
}

bool ParseAxis(const std::string& word, GamepadAxis& out) {
    const std::string w = Lower(word);
    if (w == "leftx") out = GamepadAxis::LeftX;
    else if (w == "lefty") out = GamepadAxis::LeftY;
    else if (w == "rightx") out = GamepadAxis::RightX;
    else if (w == "righty") out = GamepadAxis::RightY;
    else return false;
    return true;
}

}  // namespace

ScriptedInputSource::ScriptedInputSource(int screenWidth, int screenHeight)
    : width_(screenWidth), height_(screenHeight) {}

// Does not return null: if the file cannot be read, the error is logged and the source comes back
// without lines. Lines that fail to parse are skipped and the others still play.
std::unique_ptr<ScriptedInputSource> ScriptedInputSource::FromFile(const std::filesystem::path& file,
                                                                   int screenWidth, int screenHeight) {
    auto source = std::make_unique<ScriptedInputSource>(screenWidth, screenHeight);
    std::string text, error;
    if (!ReadScriptFile(file, text, error)) {
        Log::Error("Input script " + file.string() + " " + error + "; no scripted input plays");
        return source;
    }
    source->AddScript(text, file.string());
    Log::Info("Input script " + file.string() + ": " + std::to_string(source->lineCount()) + " events");
    return source;
}

bool ScriptedInputSource::ReadScriptFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) return (error = "cannot be read", false);
    // A device or a pipe (/dev/zero, a FIFO) could feed it for ever.
    if (!std::filesystem::is_regular_file(status)) return (error = "is not a regular file", false);
    // Binary mode leaves line ends as they are; a carriage return before the newline later counts
    // as whitespace in Words.
    std::ifstream in(file, std::ios::binary);
    if (!in) return (error = "cannot be read", false);
    const std::string tooLarge = "is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    char chunk[65536];
    // The last, short read fails the stream although it delivered bytes, so gcount() is tested too
    // or the tail would be lost: 70000 bytes arrive as 65536 and then 4464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Checked against the bytes really read, so a file that grows during the loop is stopped
        // as well.
        if (text.size() > kMaxScriptBytes) return (error = tooLarge, false);
    }
    return true;
}

// Adds to the lines already held. One bad line makes the result false, but the good lines before
// and after it are kept.
bool ScriptedInputSource::AddScript(std::string_view text, std::string_view name) {
    bool ok = true;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; `start` then becomes size + 1 and the loop ends.
        if (end == std::string_view::npos) end = text.size();
        ++number;
        std::string error;
        if (!ParseLine(text.substr(start, end - start), lines_, error)) {
            Log::Error("Input script " + std::string(name) + ":" + std::to_string(number) + ": " + error +
                       "; the line is skipped");
            ok = false;
        }
        start = end + 1;
    }
    return ok;
}

// A blank or comment line succeeds and adds nothing. On failure `error` is set and `out` is
// unchanged, because the line is appended only after its checks have passed.
bool ScriptedInputSource::ParseLine(std::string_view text, std::vector<Line>& out, std::string& error) {
    const std::vector<std::string> w = Words(text);
    if (w.empty()) return true;
    for (const std::string& word : w)
        if (word.size() > kMaxWordLength)
            return (error = "the word '" + Shown(word) + "' is too long (at most " + std::to_string(kMaxWordLength) +
                            " characters)", false);
    if (w.size() < 2) return (error = "expected <when> <event>", false);

    Line line;
    std::string when = Lower(w[0]);
    // "120" means frame 120, "2.5s" means 2.5 seconds, "+3" means three frames after the previous
    // line played and "+0.5s" half a second after it. Number removes the plus itself, but the "s"
    // has to be cut off first.
    const bool relative = when.front() == '+';
    const bool seconds = when.back() == 's';
    if (seconds) when.pop_back();
    if (!Number(when, line.amount) || line.amount < 0)
        return (error = "'" + w[0] + "' is not a frame number or a time like 2.5s (finite, at most 1e9)", false);
    if (!seconds && line.amount != std::floor(line.amount))
        return (error = "a frame number must be whole: '" + w[0] + "'", false);
    line.when = relative ? (seconds ? When::TimeAfter : When::FramesAfter) : (seconds ? When::Time : When::Frame);

    const std::string verb = Lower(w[1]);
    const std::string action = w.size() > 2 ? Lower(w[2]) : "";
    // Counts all the words, the time included, so "10 key tap Space" has 4. It must succeed before
    // the arguments are indexed.
    auto need = [&](std::size_t count, const char* usage) {
        if (w.size() == count) return true;
        error = std::string("expected: ") + usage;
        return false;
    };
    auto numbers = [&](std::size_t from, double* values, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!Number(w[from + i], values[i])) {
                error = "'" + w[from + i] + "' is not a finite number of at most 1e9";
                return false;
            }
        return true;
    };
    // A second event one frame later (key tap, mouse click, touch tap).
    auto followedBy = [&](InputEvent second) {
        // Appends the line itself, so the event must already be filled in and the caller must
        // return at once, or the line would be added twice.
        line.hasFollowUp = true;
        line.followUp = second;
        out.push_back(line);
        return true;
    };

    // A reference into `line`, so what the branches store here is part of the copy that goes to
    // `out`.
    InputEvent& e = line.event;
    if (verb == "key") {
        if (!need(4, "key down|up|tap <Key>")) return false;
        auto key = ParseKeyName(w[3]);
        if (!key) return (error = "'" + w[3] + "' is not a key name", false);
        if (action == "down" || action == "tap") e = InputEvent::Key(Kind::KeyDown, *key);
        else if (action == "up") e = InputEvent::Key(Kind::KeyUp, *key);
        else return (error = "key events are down, up or tap", false);
        if (action == "tap") return followedBy(InputEvent::Key(Kind::KeyUp, *key));
    } else if (verb == "mouse") {
        if (action == "move" || action == "delta") {
            if (!need(5, "mouse move|delta <x> <y>")) return false;
            double v[2];
            if (!numbers(3, v, 2)) return false;
            const Vec2 p(static_cast<float>(v[0]), static_cast<float>(v[1]));
            // hasDelta stays false for a move, so InputState works out the motion from the last
            // mouse position.
            e.kind = action == "move" ? Kind::MouseMove : Kind::MouseDelta;
            (action == "move" ? e.position : e.delta) = p;
        } else if (action == "down" || action == "up" || action == "click") {
            if (!need(4, "mouse down|up|click left|right|middle")) return false;
            MouseButton b;
            if (!ParseButton(w[3], b)) return (error = "'" + w[3] + "' is not left, right or middle", false);
            e = InputEvent::Mouse(action == "up" ? Kind::MouseUp : Kind::MouseDown, b);
            if (action == "click") return followedBy(InputEvent::Mouse(Kind::MouseUp, b));
        } else {
            return (error = "mouse events are move, delta, down, up or click", false);
        }
    } else if (verb == "touch") {
        if (w.size() < 4) return (error = "expected: touch <begin|move|end|cancel|tap> <id> ...", false);
        int id = 0;
        if (!Whole(w[3], id) || id < 0) return (error = "'" + w[3] + "' is not a finger id (0, 1, ...)", false);
        double v[2] = {0, 0};
        const bool positioned = action == "begin" || action == "move" || action == "tap";
        // The order inside the condition matters: numbers() reads w[4] and w[5] only after need()
        // has found six words.
        if (positioned && (!need(6, "touch begin|move|tap <id> <x> <y>") || !numbers(4, v, 2))) return false;
        if (action == "end" && w.size() != 4 && (!need(6, "touch end <id> [<x> <y>]") || !numbers(4, v, 2)))
            return false;
        if (action == "cancel" && !need(4, "touch cancel <id>")) return false;
        const Vec2 p(static_cast<float>(v[0]), static_cast<float>(v[1]));
        if (action == "begin" || action == "tap") e = InputEvent::Finger(Kind::TouchBegin, id, p);
        else if (action == "move") e = InputEvent::Finger(Kind::TouchMove, id, p);
        else if (action == "end") e = InputEvent::Finger(Kind::TouchEnd, id, p);
        else if (action == "cancel") e = InputEvent::Finger(Kind::TouchCancel, id, p);
        else return (error = "touch events are begin, move, end, cancel or tap", false);
        // Without coordinates p is (0, 0); clearing hasPosition stops InputState from moving the
        // finger there as it lifts.
        if ((action == "end" && w.size() == 4) || action == "cancel") e.hasPosition = false;
        // Reached only by a valid touch line, so a rejected one does not set it.
        hasTouches_ = true;
        if (action == "tap") return followedBy(InputEvent::Finger(Kind::TouchEnd, id, p));
    } else if (verb == "pad") {
        if (!need(4, "pad LeftX|LeftY|RightX|RightY <value>")) return false;
        double v = 0;
        if (!ParseAxis(w[2], e.axis)) return (error = "'" + w[2] + "' is not LeftX, LeftY, RightX or RightY", false);
        if (!Number(w[3], v))
            return (error = "'" + w[3] + "' is not a finite number of at most 1e9", false);
        e.kind = Kind::GamepadAxis;
        // Anything up to 1e9 passes here; InputState clamps the stick to -1..1 when it applies the
        // event.
        e.value = static_cast<float>(v);
    } else if (verb == "screen") {
        if (!need(4, "screen <width> <height>")) return false;
        int width = 0, height = 0;
        if (!Whole(w[2], width) || !Whole(w[3], height) || width <= 0 || height <= 0)
            return (error = "the screen size must be two whole numbers above 0", false);
        e.kind = Kind::ScreenSize;
        e.position = Vec2(static_cast<float>(width), static_cast<float>(height));
        // Tells Poll to update the reported size when this line plays, not when it is parsed.
        line.screen = true;
    } else if (verb == "mode") {
        if (!need(3, "mode desktop|touch")) return false;
        if (action != "desktop" && action != "touch") return (error = "the mode is desktop or touch", false);
        e.kind = Kind::SetMode;
        e.mode = action == "touch" ? InputMode::Touch : InputMode::Desktop;
    } else if (verb == "quit") {
        if (!need(2, "quit")) return false;
        e.kind = Kind::Quit;
    } else if (verb == "focus") {
        if (!need(3, "focus lost") || action != "lost") return (error = "the focus event is: focus lost", false);
        e.kind = Kind::FocusLost;
    } else {
        return (error = "'" + w[1] + "' is not an event (key, mouse, touch, pad, screen, mode, quit, focus)", false);
    }
    out.push_back(line);
    return true;
}

// The tests use >=, so a line whose moment was passed over plays at the next poll instead of
// getting lost.
bool ScriptedInputSource::Due(const Line& line, const FrameInfo& frame) const {
    // Makes up for rounding in the times: 0.3 - 0.1 comes out just below 0.2 in doubles, and the
    // line would otherwise play a frame late.
    constexpr double kSlack = 1e-9;
    switch (line.when) {
        case When::Frame: return static_cast<double>(frame.frame) >= line.amount;
        case When::Time: return frame.realTime + kSlack >= line.amount;
        case When::FramesAfter: return static_cast<double>(frame.frame - lastFrame_) >= line.amount;
        case When::TimeAfter: return frame.realTime - lastTime_ + kSlack >= line.amount;
    }
    return false;
}

void ScriptedInputSource::Poll(const FrameInfo& frame, std::vector<InputEvent>& out) {
    // Follow-ups go out before new lines. If a key is tapped on frame 5 and pressed again on frame
    // 6, the release from the tap must come before the new press.
    for (const FollowUp& f : followUps_)
        if (f.frame <= frame.frame) out.push_back(f.event);
    std::erase_if(followUps_, [&](const FollowUp& f) { return f.frame <= frame.frame; });
    while (next_ < lines_.size() && Due(lines_[next_], frame)) {
        const Line& line = lines_[next_++];
        if (line.screen) {
            width_ = Mathf::ToIntClamped(line.event.position.x);
            height_ = Mathf::ToIntClamped(line.event.position.y);
        }
        out.push_back(line.event);
        // A tap on frame 5 sends its release on frame 6, so the press is seen for a frame.
        if (line.hasFollowUp) followUps_.push_back(FollowUp{frame.frame + 1, line.followUp});
        // Updated inside the loop, so the next line is already measured from this one: "+0" plays
        // in the same poll, while "+1" finds a difference of 0 and waits. After a tap the count
        // starts at the press, not at the release.
        lastFrame_ = frame.frame;
        lastTime_ = frame.realTime;
    }
    for (const InputEvent& e : pushed_) {
        // A pushed size below 1 on either side is still passed on, but the size reported by this
        // source stays as it was.
        if (e.kind == InputEvent::Kind::ScreenSize && e.position.x >= 1.0f && e.position.y >= 1.0f) {
            // the size this source reports from now on
            width_ = Mathf::ToIntClamped(e.position.x);
            height_ = Mathf::ToIntClamped(e.position.y);
        }
        out.push_back(e);
    }
    pushed_.clear();
}

// Gives the size from construction until Poll plays a screen event, so it does not run ahead of
// the script.
bool ScriptedInputSource::ScreenSize(int& width, int& height) const {
    width = width_;
    height = height_;
    return true;
}

}  // namespace pf

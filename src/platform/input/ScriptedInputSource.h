#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"

namespace pf {

// The input source of headless runs: a script of timed input events, plus events pushed by code
// (the autoplay bot) that arrive on the next frame.
//
// Script format: one event per line; '#' starts a comment; words are separated by spaces;
// keywords and key names ignore case. Each line is
//
//     <when> <event> [arguments]
//
// <when>:
//     12       at frame 12 (the first frame is 0)
//     2.5s     at the first frame whose real time is at least 2.5 seconds
//     +3       3 frames after the frame in which the previous line happened (+0: the same frame)
//     +0.25s   0.25 seconds after the previous line happened
// Lines happen in file order: a line never happens before the one above it.
//
// <event>:
//     key down <Key>            a key goes down (KeyCode names: Space, LeftShift, Tab, E, P,
//     key up <Key>              Escape, A..Z, 0..9, UpArrow or Up, LeftArrow or Left, ...)
//     key tap <Key>             down now, up on the next frame (the next line still counts
//                               from this one)
//     mouse move <x> <y>        the cursor moves to (x, y): pixels from the bottom-left corner
//     mouse delta <dx> <dy>     the mouse moves by (dx, dy) (also while the cursor is locked)
//     mouse down <button>       left, right or middle
//     mouse up <button>
//     mouse click <button>      down now, up on the next frame
//     touch begin <id> <x> <y>  finger <id> (0, 1, ...) touches the screen at (x, y)
//     touch move <id> <x> <y>
//     touch end <id> [<x> <y>]  the finger lifts (where it last was, or at (x, y))
//     touch cancel <id>
//     touch tap <id> <x> <y>    begins now, ends on the next frame
//     pad <axis> <value>        a gamepad stick: LeftX, LeftY, RightX, RightY; -1..1, up and
//                               right positive; the value holds until changed
//     screen <width> <height>   the screen size in pixels (default 1280 x 720)
//     mode desktop|touch        switches the input mode
//     quit                      the window's close button
//     focus lost                the window loses the focus (the app goes to the background)
//
// A line that cannot be read is logged with the script's name and line number and skipped; the
// other lines still play. Numbers must be finite ("nan" and "inf" are refused, and so are values
// beyond +-1e9); a word is at most kMaxWordLength characters (a longer one is logged cut short).
// A script file must be a regular file of at most kMaxScriptBytes: anything else plays nothing.
class ScriptedInputSource : public InputSource {
public:
    static constexpr std::size_t kMaxScriptBytes = 4u << 20;
    static constexpr std::size_t kMaxWordLength = 64;

    explicit ScriptedInputSource(int screenWidth = 1280, int screenHeight = 720);

    // A source playing the script in the file; an unreadable file is logged and plays nothing.
    static std::unique_ptr<ScriptedInputSource> FromFile(const std::filesystem::path& file, int screenWidth = 1280,
                                                         int screenHeight = 720);
    // Adds the lines of a script; false when some line could not be read (it is logged).
    bool AddScript(std::string_view text, std::string_view name = "script");

    // An event for the next frame (after the script's events of that frame).
    void Push(const InputEvent& event) { pushed_.push_back(event); }
    // True when every line of the script has happened.
    bool finished() const { return next_ >= lines_.size(); }
    std::size_t lineCount() const { return lines_.size(); }

    void Poll(const FrameInfo& frame, std::vector<InputEvent>& out) override;
    bool ScreenSize(int& width, int& height) const override;
    bool TouchDevicePresent() const override { return hasTouches_; }

private:
    enum class When { Frame, Time, FramesAfter, TimeAfter };
    struct Line {
        When when = When::Frame;
        double amount = 0.0;
        InputEvent event;
        bool hasFollowUp = false;  // taps and clicks: the release comes on the next frame
        InputEvent followUp;
        bool screen = false;       // a "screen" line changes the size this source reports
    };
    struct FollowUp {
        std::int64_t frame;
        InputEvent event;
    };

    // The text of a script file; false with the reason ("is not a regular file", ...).
    static bool ReadScriptFile(const std::filesystem::path& file, std::string& text, std::string& error);
    bool ParseLine(std::string_view text, std::vector<Line>& out, std::string& error);
    bool Due(const Line& line, const FrameInfo& frame) const;

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::int64_t lastFrame_ = 0;
    double lastTime_ = 0.0;
    std::vector<FollowUp> followUps_;
    std::vector<InputEvent> pushed_;
    int width_;
    int height_;
    bool hasTouches_ = false;
};

}  // namespace pf

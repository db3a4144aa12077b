/*
 * Turns the argument list into an AppOptions, checking numbers and ranges as it goes. Parse walks
 * the arguments once, and options that take a value pull the next argument through a local helper
 * that moves the same index. The first bad argument ends the parse with a message, so the caller
 * should use the result only when Parse returns true.
 */
#include "platform/app/AppOptions.h"

#include <charconv>

namespace pf {
namespace {

// Accepts the text only if the whole of it is a number in the range of T. For "12x" from_chars
// stops at the x, so ptr differs from end and the call fails, though out already holds 12. Empty
// text, leading spaces and a leading plus sign fail too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not wholly a number. Each side must be from 1 to 8192. w and h may already be changed
// when this returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    std::size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

// The defaults quoted here are plain text that repeats the initializers in AppOptions, so a change
// to one needs the same change in the other.
std::string AppOptions::Usage() {
    return "Usage: ruveva [options]\n"
           "  --help               show this help\n"
           "  --headless           no window and no sound device; fixed frame time\n"
           "  --scene N            start in scene N (default 0, the title screen)\n"
           "  --frames K           stop after K frames\n"
           "  --seed S             seed of the random source (default 1)\n"
           "  --data-dir DIR       folder for the save files (default: the XDG data folder)\n"
           "  --config-dir DIR     folder for the settings (default: the XDG config folder)\n"
           "  --assets DIR         assets folder (default: the one the game was built with)\n"
           "  --input FILE         scripted input, headless or in a window (see README)\n"
           "  --screenshot FILE    write a PNG of the last frame (in a window)\n"
           "  --trace FILE         write one line per frame about the player and the HUD\n"
           "  --trace-ui FILE      write one line per frame listing the visible UI texts\n"
           "  --sign-in-fails      the online games service refuses every sign-in\n"
           "  --audio-out FILE     write the mixed sound to a WAV file\n"
           "  --desktop | --touch  force keyboard-and-mouse or touch controls\n"
           "  --mouse-as-touch     let the mouse stand in for one finger\n"
           "  --size WxH           window size (default 1280x720)\n"
           "  --fps N              frames per second of game time in headless and scripted runs (default 60)\n";
}

// Fields are written as their options are met: a repeated option keeps its last value, as does
// --desktop against --touch, and a failed parse leaves out partly filled. --help does not stop the
// loop, so a bad option after it still fails.
bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option on the next
            // turn.
            v = args[++i];
            // An empty folder or file name would quietly fall back to the default (the real
            // save and settings folders) or to no output at all.
            if (v.empty()) {
                error = a + " was given an empty value (leave the option out to use the default)";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--desktop") {
            out.inputMode = InputModeChoice::Desktop;
        } else if (a == "--touch") {
            out.inputMode = InputModeChoice::Touch;
        } else if (a == "--mouse-as-touch") {
            out.mouseAsTouch = true;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            // The comma expression sets the message and then yields false as the return value.
            if (!ParseNumber(v, out.startScene) || out.startScene < 0) return error = "bad scene index: " + v, false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is allowed: the scene loads and the start and shutdown observers run, but no
            // frame does. The -1 that means no limit comes only from the default, since negative
            // counts are refused here.
            if (!ParseNumber(v, out.frames) || out.frames < 0) return error = "bad frame count: " + v, false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The seed is unsigned, so from_chars refuses a minus sign and no range check is
            // needed.
            if (!ParseNumber(v, out.seed)) return error = "bad seed: " + v, false;
        } else if (a == "--fps") {
            if (!value(v)) return false;
            int fps = 0;
            // The lower bound also keeps the division below away from zero; 50 frames per second
            // gives a step of 0.02 seconds.
            if (!ParseNumber(v, fps) || fps < 1 || fps > 1000) return error = "bad frame rate: " + v, false;
            out.frameTime = 1.0 / fps;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.width, out.height)) return error = "bad window size: " + v, false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--config-dir") {
            if (!value(out.configDir)) return false;
        } else if (a == "--assets") {
            if (!value(out.assetDir)) return false;
        } else if (a == "--input") {
            if (!value(out.inputScript)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--trace") {
            if (!value(out.trace)) return false;
        } else if (a == "--trace-ui") {
            if (!value(out.traceUi)) return false;
        } else if (a == "--sign-in-fails") {
            out.signInFails = true;
        } else if (a == "--audio-out") {
            if (!value(out.audioOut)) return false;
        } else {
            error = "unknown option: " + a;
            return false;
        }
    }
    return true;
}

}  // namespace pf

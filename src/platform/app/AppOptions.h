#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputTypes.h"

namespace pf {

// What the command line asks of a run.
struct AppOptions {
    bool help = false;
    bool headless = false;
    int startScene = 0;
    long long frames = -1;           // stop after this many frames (-1: run until quit)
    std::uint64_t seed = 1;
    std::string dataDir;             // empty: the XDG data folder
    std::string configDir;           // empty: the XDG config folder
    std::string assetDir;            // empty: the built-in assets folder
    std::string inputScript;         // scripted input (headless or in a window)
    bool codeInput = false;          // input pushed by code (the autoplay bot, a replay): played
                                     // like a script, fixed frame time, the window's own ignored
    std::string screenshot;          // PNG of the last frame (with --frames)
    std::string trace;               // one line per frame about the player and the HUD
    std::string traceUi;             // one line per frame listing the visible UI texts
    bool signInFails = false;        // the online games service refuses every sign-in
    std::string audioOut;            // WAV file of the mixed sound
    InputModeChoice inputMode = InputModeChoice::Auto;
    bool mouseAsTouch = false;
    int width = 1280;
    int height = 720;
    double frameTime = 1.0 / 60.0;   // headless and scripted runs: fixed frame time

    // Parses argv; false with a message in `error` for a bad command line.
    static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    static std::string Usage();
};

}  // namespace pf

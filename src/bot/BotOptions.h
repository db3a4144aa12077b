#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// The autoplay bot's part of the command line: which run it plays and whether the input is
// recorded or replayed. Extract takes these options out of the argument list and leaves the
// rest for the app's own options.
struct BotOptions {
    std::string autoplay;    // story, pages1..pages4, random; empty: no bot
    bool dieOnce = false;    // let the Ruveva seize the bot once, then continue
    bool nudge = false;      // on arrival the bot first takes a short walk drawn from the seed
    std::string recordFile;  // writes the run's input events and frame steps
    std::string replayFile;  // plays a recording back headless

    bool active() const { return !autoplay.empty(); }
    // The pages map 1..4 of a pages run, else 0.
    int pagesMap() const;

    // Removes the bot's options from `args`; false with a message for a bad one.
    static bool Extract(std::vector<std::string>& args, BotOptions& out, std::string& error);
    static std::string Usage();
};

}  // namespace rv

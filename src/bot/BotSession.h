#pragma once
#include <string>

#include "bot/BotOptions.h"
#include "platform/app/AppOptions.h"

namespace rv {

// One run of the game with the bot's options: a replay, a recording and an autoplay run wired
// to the app runner. Returns the exit status: the runner's, else the bot's verdict.
class BotSession {
public:
    // Applies what the bot's options fix (a replay's start, an autoplay's input); false with
    // the reason for a recording that cannot be read. `sceneGiven`: the command line chose a scene.
    static bool Prepare(const BotOptions& bot, pf::AppOptions& options, bool sceneGiven, std::string& error);
    static int Run(const BotOptions& bot, const pf::AppOptions& options);
};

}  // namespace rv

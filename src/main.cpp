// Ruveva: the command line, then the app runner.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "bot/BotOptions.h"
#include "bot/InputRecorder.h"
#include "bot/InputReplay.h"
#include "game/GameSetup.h"
#include "platform/app/AppOptions.h"
#include "platform/app/AppRunner.h"

namespace {

int BadCommandLine(const std::string& error) {
    std::fprintf(stderr, "ruveva: %s\n%s%s", error.c_str(), pf::AppOptions::Usage().c_str(),
                 rv::BotOptions::Usage().c_str());
    return 2;
}

bool SceneGiven(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--scene") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    rv::BotOptions bot;
    pf::AppOptions options;
    std::string error;
    if (!rv::BotOptions::Extract(args, bot, error)) return BadCommandLine(error);
    if (!pf::AppOptions::Parse(args, options, error)) return BadCommandLine(error);
    if (options.help) {
        std::fputs(pf::AppOptions::Usage().c_str(), stdout);
        std::fputs(rv::BotOptions::Usage().c_str(), stdout);
        return 0;
    }
    rv::InputReplay replay;
    if (!bot.replayFile.empty() && !replay.Load(bot.replayFile, options, error)) {
        std::fprintf(stderr, "ruveva: %s\n", error.c_str());
        return 2;
    }
    if (bot.active()) rv::AutoplayBot::Prepare(bot, options, SceneGiven(args));

    rv::GameSetup setup(options);
    pf::AppRunner runner(options);
    setup.Attach(runner);
    if (!bot.replayFile.empty()) replay.AttachTo(runner);
    if (!bot.recordFile.empty() && !rv::InputRecorder::AttachTo(runner, bot.recordFile, options)) return 1;
    std::shared_ptr<rv::AutoplayBot> autoplay;
    if (bot.active()) autoplay = rv::AutoplayBot::AttachTo(runner, bot, options);
    const int status = runner.Run();
    return status != 0 || !autoplay ? status : autoplay->exitCode();
}

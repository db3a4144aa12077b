#include "bot/BotSession.h"

#include <memory>

#include "bot/AutoplayBot.h"
#include "bot/InputRecorder.h"
#include "bot/InputReplay.h"
#include "game/GameSetup.h"
#include "platform/app/AppRunner.h"

namespace rv {

bool BotSession::Prepare(const BotOptions& bot, pf::AppOptions& options, bool sceneGiven, std::string& error) {
    if (!bot.replayFile.empty()) {
        InputReplay replay;
        if (!replay.Load(bot.replayFile, options, error)) return false;
    }
    if (bot.active()) AutoplayBot::Prepare(bot, options, sceneGiven);
    return true;
}

int BotSession::Run(const BotOptions& bot, const pf::AppOptions& options) {
    GameSetup setup(options);
    pf::AppRunner runner(options);
    setup.Attach(runner);
    if (!bot.replayFile.empty()) {
        InputReplay replay;
        pf::AppOptions ignored = options;
        std::string error;
        if (!replay.Load(bot.replayFile, ignored, error)) return 2;
        replay.AttachTo(runner);
    }
    if (!bot.recordFile.empty() && !InputRecorder::AttachTo(runner, bot.recordFile, options)) return 1;
    std::shared_ptr<AutoplayBot> autoplay;
    if (bot.active()) autoplay = AutoplayBot::AttachTo(runner, bot, options);
    const int status = runner.Run();
    return status != 0 || !autoplay ? status : autoplay->exitCode();
}

}  // namespace rv

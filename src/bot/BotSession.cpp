#include "bot/BotSession.h"

#include <memory>
#include <optional>

#include "bot/AutoplayBot.h"
#include "bot/InputRecorder.h"
#include "bot/InputReplay.h"
#include "game/GameSetup.h"
#include "platform/app/AppRunner.h"
#include "platform/storage/ScratchFolder.h"

namespace rv {

bool BotSession::Prepare(const BotOptions& bot, pf::AppOptions& options, bool sceneGiven, std::string& error) {
    if (!bot.replayFile.empty()) {
        InputReplay replay;
        if (!replay.Load(bot.replayFile, options, error)) return false;
    }
    if (bot.active()) AutoplayBot::Prepare(bot, options, sceneGiven);
    return true;
}

int BotSession::Run(const BotOptions& bot, const pf::AppOptions& given) {
    // A bot run or a replay left to the default folders plays in fresh ones: it then depends only
    // on its seed, options and input (not on the first start's language question or a save left
    // by an earlier run), and it never overwrites the player's own story.
    pf::AppOptions options = given;
    std::optional<pf::ScratchFolder> scratch;
    if ((bot.active() || !bot.replayFile.empty()) && (options.dataDir.empty() || options.configDir.empty())) {
        scratch.emplace("ruveva-bot-");
        if (scratch->path().empty()) return 1;
        if (options.dataDir.empty()) options.dataDir = scratch->path() + "/data";
        if (options.configDir.empty()) options.configDir = scratch->path() + "/config";
    }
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

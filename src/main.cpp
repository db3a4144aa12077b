// Ruveva: the command line, then the app runner.
#include <cstdio>
#include <string>
#include <vector>

#include "bot/BotOptions.h"
#include "bot/BotSession.h"
#include "platform/app/AppOptions.h"

namespace {

// Matches the whole argument, so a joined form such as "--scene=x" does not count.
bool SceneGiven(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--scene") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    rv::BotOptions bot;
    pf::AppOptions options;
    std::string error;
    // The app options are parsed only if the bot options were read, so the first failure ends the
    // parsing.
    if (!rv::BotOptions::Extract(args, bot, error) || !pf::AppOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "ruveva: %s\n%s%s", error.c_str(), pf::AppOptions::Usage().c_str(),
                     rv::BotOptions::Usage().c_str());
        return 2;
    }
    // Help is answered before Prepare, so asking for it starts no session and exits with 0, not 2.
    if (options.help) {
        std::fputs(pf::AppOptions::Usage().c_str(), stdout);
        std::fputs(rv::BotOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!rv::BotSession::Prepare(bot, options, SceneGiven(args), error)) {
        std::fprintf(stderr, "ruveva: %s\n", error.c_str());
        return 2;
    }
    return rv::BotSession::Run(bot, options);
}

// Ruveva: the command line, then the app runner.
#include <cstdio>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/app/AppOptions.h"
#include "platform/app/AppRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pf::AppOptions options;
    std::string error;
    if (!pf::AppOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "ruveva: %s\n%s", error.c_str(), pf::AppOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(pf::AppOptions::Usage().c_str(), stdout);
        return 0;
    }
    rv::GameSetup setup(options);
    pf::AppRunner runner(options);
    setup.Attach(runner);
    return runner.Run();
}

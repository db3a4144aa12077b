/*
 * Splits the bot's options from the rest of the command line. Extract walks the arguments once,
 * then checks which options go together, and replaces the list only on success. After a failure
 * the list is unchanged, but `out` may be partly filled.
 */
#include "bot/BotOptions.h"

namespace rv {

namespace {
// A new pages run must also be accepted by pagesMap(), which checks the digit itself.
const std::vector<std::string> kRuns = {"story", "pages1", "pages2", "pages3", "pages4", "random"};
}

int BotOptions::pagesMap() const {
    // The size test comes first so that index 5 exists: "pages3" gives '3' - '0' = 3, "story"
    // gives 0.
    if (autoplay.size() == 6 && autoplay.starts_with("pages") && autoplay[5] >= '1' && autoplay[5] <= '4')
        return autoplay[5] - '0';
    return 0;
}

std::string BotOptions::Usage() {
    return "  --autoplay RUN       the bot plays: story, pages1..pages4 or random (a soak; with --frames)\n"
           "  --autoplay-die-once  the bot lets the Ruveva seize it once and continues\n"
           "  --autoplay-nudge     the bot first takes a short walk drawn from the seed on arrival\n"
           "  --record FILE        write the run's input events and frame steps to FILE\n"
           "  --replay FILE        play a recorded run back headless\n"
           "  (autoplay runs and replays use fresh save and settings folders unless --data-dir\n"
           "   or --config-dir name them)\n";
}

bool BotOptions::Extract(std::vector<std::string>& args, BotOptions& out, std::string& error) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            // Advancing i here keeps the loop from reading the value as an option of its own.
            v = args[++i];
            return true;
        };
        if (a == "--autoplay") {
            if (!value(out.autoplay)) return false;
            bool known = false;
            for (const std::string& run : kRuns) known = known || run == out.autoplay;
            // The comma expression stores the message and then returns false.
            if (!known)
                return error = "unknown autoplay run: " + out.autoplay + " (story, pages1..pages4, random)", false;
        } else if (a == "--autoplay-die-once") {
            out.dieOnce = true;
        } else if (a == "--autoplay-nudge") {
            out.nudge = true;
        } else if (a == "--record") {
            if (!value(out.recordFile)) return false;
        } else if (a == "--replay") {
            if (!value(out.replayFile)) return false;
        } else {
            rest.push_back(a);
        }
    }
    // These checks wait until the loop is done, so the order of the options does not matter.
    if (!out.replayFile.empty() && (out.active() || !out.recordFile.empty()))
        return error = "--replay plays a recording alone (no --autoplay or --record with it)", false;
    if (out.dieOnce && out.autoplay != "story" && out.pagesMap() == 0)
        return error = "--autoplay-die-once needs a story or pages run", false;
    if (out.nudge && out.autoplay != "story" && out.pagesMap() == 0)
        return error = "--autoplay-nudge needs a story or pages run", false;
    args = std::move(rest);
    return true;
}

}  // namespace rv

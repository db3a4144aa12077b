/*
 * Prints time-stamped lines and flushes each, so they show promptly even through a pipe; only
 * Milestone moves lastProgress_, so Event, Note and Died leave the stuck timer running.
 */
#include "bot/BotLog.h"

#include <cstdio>

namespace rv {

void BotLog::Milestone(const std::string& what) {
    lastProgress_ = now_;
    std::printf("[bot] %.1f s: %s\n", now_, what.c_str());
    std::fflush(stdout);
}

void BotLog::Event(const std::string& what) const {
    std::printf("[bot] %.1f s: %s\n", now_, what.c_str());
    std::fflush(stdout);
}

void BotLog::Note(const std::string& what) const {
    std::printf("[bot] %.1f s: (%s)\n", now_, what.c_str());
    std::fflush(stdout);
}

void BotLog::Died() {
    ++deaths_;
    Event("died (" + std::to_string(deaths_) + ")");
}

}  // namespace rv

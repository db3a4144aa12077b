#pragma once
#include <string>

namespace rv {

// The bot's account of its run: one line per milestone on stdout ("[bot] 12.3 s: page taken
// 3/8"), the game time of the last progress, and the deaths.
class BotLog {
public:
    void SetClock(double gameSeconds) { now_ = gameSeconds; }
    double now() const { return now_; }
    // A milestone: printed, and it counts as progress.
    void Milestone(const std::string& what);
    // A milestone line that is no progress (a continue, a page taken again after a death).
    void Event(const std::string& what) const;
    // A note that is no progress (a retry, a detour).
    void Note(const std::string& what) const;
    // A death: printed and counted; it is no progress.
    void Died();
    int deaths() const { return deaths_; }
    double sinceProgress() const { return now_ - lastProgress_; }

private:
    double now_ = 0.0;
    double lastProgress_ = 0.0;
    int deaths_ = 0;
};

}  // namespace rv

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rv {

// The online games service as the game reports to it (the service controller implements it and
// makes itself current). Reports are fire and forget: results are never looked at.
class OnlineGamesService {
public:
    // One achievement as the service's achievements screen shows it.
    struct Achievement {
        std::string id;
        std::string title;
        std::string description;
        int totalSteps = 1;    // more than 1 for an incremental achievement
        int currentSteps = 0;  // steps reported so far, at most totalSteps
        bool unlocked = false;
    };
    struct LeaderboardEntry {
        std::string player;
        std::int64_t score = 0;
    };
    // One leaderboard with its entries, best first.
    struct Leaderboard {
        std::string id;
        std::string title;
        bool lowerIsBetter = false;  // times: lower is better; loot: higher is better
        bool isTime = false;         // scores are milliseconds, shown as a clock
        std::vector<LeaderboardEntry> entries;
    };
    // The answer to a sign-in: true when the local player is signed in.
    using SignInCallback = std::function<void(bool success)>;

    virtual ~OnlineGamesService() = default;
    virtual void UnlockAchivement(const std::string& id) = 0;
    virtual void IncrementAchivement(const std::string& id, int amount) = 0;
    virtual void AddLeaderboardScore(const std::string& id, std::int64_t score) { (void)id, (void)score; }

    // Asks to sign the local player in. The answer comes through `done` on a later
    // DispatchCallbacks, never inside this call (a service that cannot answer may never call it).
    virtual void Authenticate(SignInCallback done) { (void)done; }
    // Runs the answers that have arrived, on the game's thread; `now` is real seconds.
    virtual void DispatchCallbacks(double now) { (void)now; }

    // What the service's own screens show.
    virtual std::vector<Achievement> Achievements() const { return {}; }
    virtual std::vector<Leaderboard> Leaderboards() const { return {}; }

    // The service reports go to: the one set by SetCurrent, else a process-wide recorder.
    static OnlineGamesService& Current();
    // Not owned; nullptr goes back to the recorder. Returns the previous one (nullptr if that
    // was the recorder).
    static OnlineGamesService* SetCurrent(OnlineGamesService* service);
};

}  // namespace rv

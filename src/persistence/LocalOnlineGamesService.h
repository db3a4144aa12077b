#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/OnlineGamesService.h"

namespace pf {
class DataFolder;
}

namespace rv {

// The online games service kept on this device: the game's achievements (incremental ones with
// their step counts) and leaderboards, with the local player's best entry on each board, stored
// in one file of the data folder, replaced atomically on every change. Sign-in answers on a later
// dispatch, after `signInLatency` seconds, with success unless it was made to fail, so a player
// without a network loses nothing and the failure paths can be played.
class LocalOnlineGamesService : public OnlineGamesService {
public:
    static constexpr const char* kFileName = "/online_games.dat";
    static constexpr std::size_t kMaxFileBytes = 64u << 10;
    static constexpr const char* kLocalPlayer = "You";

    // Reads the stored progress from `folder` (kept by reference; it must outlive the service).
    explicit LocalOnlineGamesService(pf::DataFolder& folder, bool signInFails = false, double signInLatency = 0.6);

    void UnlockAchivement(const std::string& id) override;
    void IncrementAchivement(const std::string& id, int amount) override;
    void AddLeaderboardScore(const std::string& id, std::int64_t score) override;
    void Authenticate(SignInCallback done) override;
    void DispatchCallbacks(double now) override;
    std::vector<Achievement> Achievements() const override { return achievements_; }
    std::vector<Leaderboard> Leaderboards() const override { return leaderboards_; }

    // The file's text for the current progress, and the reverse (unknown lines are skipped).
    std::string Serialize() const;
    void Parse(const std::string& text);

private:
    struct PendingSignIn {
        SignInCallback done;
        double due = -1.0;  // set at the first dispatch after the request
    };

    Achievement* FindAchievement(const std::string& id);
    Leaderboard* FindLeaderboard(const std::string& id);
    // Adds steps (capped at the total); true when something changed.
    bool AddSteps(Achievement& a, int steps);
    void Load();
    void Save() const;

    pf::DataFolder& folder_;
    bool signInFails_;
    double signInLatency_;
    std::vector<Achievement> achievements_;
    std::vector<Leaderboard> leaderboards_;
    std::vector<PendingSignIn> pending_;
};

}  // namespace rv

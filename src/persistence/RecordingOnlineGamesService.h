#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/OnlineGamesService.h"

namespace rv {

// Keeps every report in order (and logs it) instead of sending it: the stand-in while no real
// service client runs, and the way tests see what was reported.
class RecordingOnlineGamesService : public OnlineGamesService {
public:
    struct Call {
        enum class Kind { Unlock, Increment, Score } kind;
        std::string id;
        std::int64_t amount;  // 100 for an unlock (percent), the steps for an increment, a score

        bool operator==(const Call&) const = default;
    };
    static constexpr std::size_t kMaxCalls = 1000;

    void UnlockAchivement(const std::string& id) override;
    void IncrementAchivement(const std::string& id, int amount) override;
    void AddLeaderboardScore(const std::string& id, std::int64_t score) override;
    // Answers `signInSucceeds` on the next dispatch (never, with answersSignIn false).
    void Authenticate(SignInCallback done) override;
    void DispatchCallbacks(double now) override;

    bool signInSucceeds = true;
    bool answersSignIn = true;
    int signInRequests = 0;

    const std::vector<Call>& calls() const { return calls_; }
    int CountUnlocks(const std::string& id) const;
    int SumIncrements(const std::string& id) const;
    void Clear() { calls_.clear(); }

private:
    void Keep(Call call);

    std::vector<Call> calls_;
    std::vector<SignInCallback> pendingSignIns_;
};

}  // namespace rv

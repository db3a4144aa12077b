#pragma once
#include <string>
#include <vector>

#include "persistence/OnlineGamesService.h"

namespace rv {

// Keeps every report in order (and logs it) instead of sending it: the stand-in while no real
// service client runs, and the way tests see what was reported.
class RecordingOnlineGamesService : public OnlineGamesService {
public:
    struct Call {
        enum class Kind { Unlock, Increment } kind;
        std::string id;
        int amount;  // 100 for an unlock (percent), the steps for an increment

        bool operator==(const Call&) const = default;
    };
    static constexpr std::size_t kMaxCalls = 1000;

    void UnlockAchivement(const std::string& id) override;
    void IncrementAchivement(const std::string& id, int amount) override;

    const std::vector<Call>& calls() const { return calls_; }
    int CountUnlocks(const std::string& id) const;
    int SumIncrements(const std::string& id) const;
    void Clear() { calls_.clear(); }

private:
    void Keep(Call call);

    std::vector<Call> calls_;
};

}  // namespace rv

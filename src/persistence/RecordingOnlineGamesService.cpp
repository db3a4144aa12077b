/*
 * Decides which service receives the game's reports and supplies a fallback that records them in
 * memory. Current returns the installed service, or else one recorder shared by the whole process.
 * The recorder logs each report and appends it to a bounded list that the counting methods scan,
 * while sign-in callbacks wait in a separate list until the next dispatch.
 */
#include "persistence/RecordingOnlineGamesService.h"

#include "platform/log/Log.h"

namespace rv {
namespace {

// Whoever installs a service must take it out with SetCurrent before destroying it, or Current
// would return a dangling reference.
OnlineGamesService* g_current = nullptr;

}  // namespace

OnlineGamesService& OnlineGamesService::Current() {
    if (g_current) return *g_current;
    static RecordingOnlineGamesService recorder;
    return recorder;
}

OnlineGamesService* OnlineGamesService::SetCurrent(OnlineGamesService* service) {
    OnlineGamesService* previous = g_current;
    g_current = service;
    return previous;
}

void RecordingOnlineGamesService::UnlockAchivement(const std::string& id) {
    pf::Log::Info("Achievement unlocked: " + id);
    Keep({Call::Kind::Unlock, id, 100});
}

void RecordingOnlineGamesService::IncrementAchivement(const std::string& id, int amount) {
    pf::Log::Info("Achievement " + id + " incremented by " + std::to_string(amount));
    Keep({Call::Kind::Increment, id, amount});
}

void RecordingOnlineGamesService::AddLeaderboardScore(const std::string& id, std::int64_t score) {
    pf::Log::Info("Leaderboard " + id + " score " + std::to_string(score));
    Keep({Call::Kind::Score, id, score});
}

void RecordingOnlineGamesService::Authenticate(SignInCallback done) {
    ++signInRequests;
    if (answersSignIn) pendingSignIns_.push_back(std::move(done));
}

void RecordingOnlineGamesService::DispatchCallbacks(double) {
    std::vector<SignInCallback> answers;
    // A request made from inside a callback lands in the emptied list and waits for the next
    // dispatch.
    answers.swap(pendingSignIns_);  // an answer may ask again
    for (SignInCallback& done : answers)
        if (done) done(signInSucceeds);
}

void RecordingOnlineGamesService::Keep(Call call) {
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin());  // a long run keeps the latest
    calls_.push_back(std::move(call));
}

// Sees only the calls still kept, so unlocks pushed out by kMaxCalls later reports no longer
// count.
int RecordingOnlineGamesService::CountUnlocks(const std::string& id) const {
    int n = 0;
    for (const Call& c : calls_) n += c.kind == Call::Kind::Unlock && c.id == id;
    return n;
}

int RecordingOnlineGamesService::SumIncrements(const std::string& id) const {
    int n = 0;
    for (const Call& c : calls_)
        if (c.kind == Call::Kind::Increment && c.id == id) n += static_cast<int>(c.amount);
    return n;
}

}  // namespace rv

/*
 * Holds achievement and leaderboard progress in memory and mirrors it to a small text file. The
 * constructor fills both lists from fixed tables and then merges the stored progress in, so
 * titles, totals and ranking order come from the code while the file supplies only steps and
 * scores. A report finds its entry, changes it and rewrites the whole file, but only if something
 * changed. Sign-in requests wait in a queue until DispatchCallbacks is given a time that reaches
 * their due time.
 */
#include "persistence/LocalOnlineGamesService.h"

#include <algorithm>
#include <sstream>

#include "persistence/GPGSIds.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"

namespace rv {
namespace {

// Parse compares the whole first line with this text, so changing it makes existing files be
// ignored.
constexpr const char* kHeader = "ruveva-online-games 1";

// The service's configuration of this game: what each achievement is called and how many steps
// it takes, and the order of each leaderboard.
std::vector<OnlineGamesService::Achievement> Catalogue() {
    using G = GPGSIds;
    // The last three fields are total steps, current steps and the unlocked flag. Only the vault
    // key achievement needs more than one step: four increments of 1 complete it.
    return {
        {G::achievement_first_encounter, "First Encounter", "Be taken by the Ruveva.", 1, 0, false},
        {G::achievement_breaking_and_entering, "Breaking and Entering", "Find a way into the house.", 1, 0, false},
        {G::achievement_grave_digger, "Grave Digger", "Dig up the Key of Life.", 1, 0, false},
        {G::achievement_kaboom, "Kaboom", "Blast your way to the Key of Time.", 1, 0, false},
        {G::achievement_secret_passage, "Secret Passage", "Find the Key of Light.", 1, 0, false},
        {G::achievement_orientation, "Orientation", "Find the Key of Knowledge.", 1, 0, false},
        {G::achievement_keys_to_the_house, "Keys to the House", "Find all four vault keys.", 4, 0, false},
        {G::achievement_job_done, "Job Done", "Escape the house with loot.", 1, 0, false},
        {G::achievement_job_not_done, "Job Not Done", "Escape the house empty-handed.", 1, 0, false},
        {G::achievement_collector, "Collector", "Collect all eight pages of a map.", 1, 0, false},
    };
}

std::vector<OnlineGamesService::Leaderboard> Boards() {
    using G = GPGSIds;
    // The two flags are lowerIsBetter and isTime: the story board puts the highest loot first, the
    // page boards the shortest time.
    return {
        {G::leaderboard_story_mode, "Story Mode: Total Loot", false, false, {}},
        {G::leaderboard_pages_main_hall, "Pages: Main Hall", true, true, {}},
        {G::leaderboard_pages_gardens, "Pages: Gardens", true, true, {}},
        {G::leaderboard_pages_living_quarters, "Pages: Living Area", true, true, {}},
        {G::leaderboard_pages_attic, "Pages: Attic", true, true, {}},
    };
}

}  // namespace

LocalOnlineGamesService::LocalOnlineGamesService(pf::DataFolder& folder, bool signInFails, double signInLatency)
    : folder_(folder),
      signInFails_(signInFails),
      signInLatency_(signInLatency),
      achievements_(Catalogue()),
      leaderboards_(Boards()) {
    // Must run after both lists are filled: Parse matches stored lines against existing entries
    // and creates no achievement or board.
    Load();
}

OnlineGamesService::Achievement* LocalOnlineGamesService::FindAchievement(const std::string& id) {
    for (Achievement& a : achievements_)
        if (a.id == id) return &a;
    pf::Log::Error("The online games service has no achievement " + id);
    return nullptr;
}

OnlineGamesService::Leaderboard* LocalOnlineGamesService::FindLeaderboard(const std::string& id) {
    for (Leaderboard& b : leaderboards_)
        if (b.id == id) return &b;
    pf::Log::Error("The online games service has no leaderboard " + id);
    return nullptr;
}

// Unlocks, increments and loading all pass through here. The sum is made in 64 bits, so a huge
// amount cannot overflow before the cap: 3 of 4 steps plus 5 gives 4 and unlocks. False, for an
// unlocked entry or a non-positive amount, spares the reporting callers a file write.
bool LocalOnlineGamesService::AddSteps(Achievement& a, int steps) {
    if (steps <= 0 || a.unlocked) return false;
    a.currentSteps =
        static_cast<int>(std::min<long long>(a.totalSteps, static_cast<long long>(a.currentSteps) + steps));
    a.unlocked = a.currentSteps >= a.totalSteps;
    return true;
}

void LocalOnlineGamesService::UnlockAchivement(const std::string& id) {
    Achievement* a = FindAchievement(id);
    // Adding the full total completes an achievement from any step count, because AddSteps caps
    // the sum.
    if (a && AddSteps(*a, a->totalSteps)) Save();
}

void LocalOnlineGamesService::IncrementAchivement(const std::string& id, int amount) {
    Achievement* a = FindAchievement(id);
    if (a && AddSteps(*a, amount)) Save();
}

void LocalOnlineGamesService::AddLeaderboardScore(const std::string& id, std::int64_t score) {
    Leaderboard* board = FindLeaderboard(id);
    if (!board) return;
    if (score < 0) {
        pf::Log::Error("The online games service refuses the negative score " + std::to_string(score) + " on " + id);
        return;
    }
    auto mine = std::find_if(board->entries.begin(), board->entries.end(),
                             [](const LeaderboardEntry& e) { return e.player == kLocalPlayer; });
    if (mine == board->entries.end()) {
        board->entries.push_back({kLocalPlayer, score});
    } else {
        // An equal score is not better, so repeating a best result writes nothing. On a time board
        // 90000 replaces 95000; on the loot board 95000 replaces 90000.
        const bool better = board->lowerIsBetter ? score < mine->score : score > mine->score;
        if (!better) return;
        mine->score = score;
    }
    // The comparison must stay strict, as the sort requires; entries with equal scores keep their
    // order.
    std::stable_sort(board->entries.begin(), board->entries.end(),
                     [low = board->lowerIsBetter](const LeaderboardEntry& x, const LeaderboardEntry& y) {
                         return low ? x.score < y.score : x.score > y.score;
                     });
    Save();
}

void LocalOnlineGamesService::Authenticate(SignInCallback done) { pending_.push_back({std::move(done), -1.0}); }

void LocalOnlineGamesService::DispatchCallbacks(double now) {
    // Due callbacks are moved out of pending_ before any of them runs, since one that calls
    // Authenticate would grow pending_ and invalidate the iterator of the loop below.
    std::vector<SignInCallback> answers;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A negative due time marks a request no dispatch has seen yet. With a latency of 0.6 and
        // a first dispatch at 10.0, the answer is due at 10.6; with a latency of 0 it comes in
        // that same dispatch.
        if (it->due < 0.0) it->due = now + signInLatency_;
        if (now >= it->due) {
            answers.push_back(std::move(it->done));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (SignInCallback& done : answers) {  // an answer may ask again
        pf::Log::Info(signInFails_ ? "Online games service: sign-in failed" : "Online games service: signed in");
        if (done) done(!signInFails_);
    }
}

std::string LocalOnlineGamesService::Serialize() const {
    std::ostringstream out;
    out << kHeader << '\n';
    // The unlocked flag is not written, because AddSteps works it out again from the steps on
    // load.
    for (const Achievement& a : achievements_)
        if (a.currentSteps > 0) out << "achievement " << a.id << ' ' << a.currentSteps << '\n';
    for (const Leaderboard& b : leaderboards_)
        for (const LeaderboardEntry& e : b.entries) out << "score " << b.id << ' ' << e.score << '\n';
    return out.str();
}

// Merges into the current lists instead of clearing them: steps are added to those already
// counted, and a board that has an entry keeps it. The result equals the stored state only on
// freshly built lists, as in the constructor.
void LocalOnlineGamesService::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        pf::Log::Error("The online games file is not one this game wrote; its progress is ignored");
        return;
    }
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, id;
        long long value = 0;
        if (!(fields >> kind >> id >> value) || value < 0) continue;
        if (kind == "achievement") {
            // The value is capped before the narrowing cast, so a number beyond the range of int
            // still ends at the total.
            for (Achievement& a : achievements_)
                if (a.id == id) AddSteps(a, static_cast<int>(std::min<long long>(value, a.totalSteps)));
        } else if (kind == "score") {
            for (Leaderboard& b : leaderboards_)
                if (b.id == id && b.entries.empty()) b.entries.push_back({kLocalPlayer, value});
        }
    }
}

void LocalOnlineGamesService::Load() {
    if (!folder_.Exists(kFileName)) return;
    auto bytes = folder_.Read(kFileName, kMaxFileBytes);
    // A failed read leaves the lists as the constructor built them.
    if (bytes) Parse(std::string(bytes->begin(), bytes->end()));
}

void LocalOnlineGamesService::Save() const {
    const std::string text = Serialize();
    // The span only points into `text`, so the string has to live until the write returns.
    folder_.Write(kFileName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace rv

#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "bot/BotLog.h"
#include "bot/BotOptions.h"
#include "bot/BotRun.h"
#include "bot/SoakChecks.h"
#include "persistence/SaveState.h"
#include "platform/app/AppOptions.h"

namespace pf {
class AppRunner;
class Runtime;
}  // namespace pf

namespace rv {

// The autoplay bot: plays a story, pages or soak run through the player's input, prints its
// milestones and a summary, and gives the run's exit status: 0 only when the run finished (a
// soak: when every frame kept the invariants and the memory stayed flat); 1 when it failed, made
// no progress (a best not reached before) for ten game minutes or died 25 times, saying where.
class AutoplayBot {
public:
    static constexpr double kStuckSeconds = 600.0;
    static constexpr int kMaxDeaths = 25;  // a run that dies this often is hopeless

    AutoplayBot(BotOptions bot, pf::AppOptions app);
    ~AutoplayBot();
    // Plays the runner's run; the bot lives as long as the returned handle and the runner.
    static std::shared_ptr<AutoplayBot> AttachTo(pf::AppRunner& runner, const BotOptions& bot,
                                                 const pf::AppOptions& app);
    // The options an autoplay run needs: input pushed by code, from the title unless a scene
    // was asked for (a soak may start anywhere).
    static void Prepare(const BotOptions& bot, pf::AppOptions& app, bool sceneGiven);
    int exitCode() const { return exitCode_; }

private:
    void Start(pf::Runtime& rt);
    void Frame(pf::Runtime& rt, long long frame);
    void Shutdown(pf::Runtime& rt);
    void End(pf::Runtime& rt, int status, const std::string& line);
    void WatchSaves();
    std::string Summary() const;

    BotOptions bot_;
    pf::AppOptions app_;
    std::unique_ptr<BotRun> run_;
    std::unique_ptr<SoakChecks> soak_;
    BotLog log_;
    double gameSeconds_ = 0.0;
    std::chrono::steady_clock::time_point wallStart_;
    int fortune_ = 0;
    std::uint64_t saves_ = SaveState::SavesWritten();
    bool ended_ = false;
    int exitCode_ = 1;
    std::unique_ptr<BotHands> hands_;
};

}  // namespace rv

/*
 * Drives one bot run from three callbacks of the app runner. Start finds the input to play through
 * and builds the run, Frame feeds it once a frame and looks for an outcome, and Shutdown settles a
 * run that no frame has ended. Each outcome goes through End, whose ended_ flag makes later
 * callbacks return early, so the first result stands.
 */
#include "bot/AutoplayBot.h"

#include <cstdio>
#include <filesystem>

#include "bot/BotEyes.h"
#include "bot/BotHands.h"
#include "bot/PagesRun.h"
#include "bot/SoakRun.h"
#include "bot/StoryRun.h"
#include "platform/app/AppRunner.h"
#include "platform/object/World.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

AutoplayBot::AutoplayBot(BotOptions bot, pf::AppOptions app) : bot_(std::move(bot)), app_(std::move(app)) {}
AutoplayBot::~AutoplayBot() = default;

// A pages run starts at scene 0 even when a scene was given, while a story or random run keeps the
// given one. Only an Auto input mode is replaced; an explicit choice stays.
void AutoplayBot::Prepare(const BotOptions& bot, pf::AppOptions& app, bool sceneGiven) {
    app.codeInput = true;
    // Story and pages runs start on the title; a story run asked for a level starts there (to
    // try one level's walkthrough), and a soak starts wherever it is asked to.
    if (!sceneGiven || bot.pagesMap() != 0) app.startScene = 0;
    // The bot plays with keys and the mouse.
    if (app.inputMode == pf::InputModeChoice::Auto) app.inputMode = pf::InputModeChoice::Desktop;
}

std::shared_ptr<AutoplayBot> AutoplayBot::AttachTo(pf::AppRunner& runner, const BotOptions& bot,
                                                   const pf::AppOptions& app) {
    auto self = std::make_shared<AutoplayBot>(bot, app);
    // Each observer captures the shared pointer by value, so the bot stays alive for these
    // callbacks even if the caller drops the returned handle.
    runner.AddStartObserver([self](pf::Runtime& rt) { self->Start(rt); });
    runner.AddFrameObserver([self](pf::Runtime& rt, long long frame) { self->Frame(rt, frame); });
    runner.AddShutdownObserver([self](pf::Runtime& rt) { self->Shutdown(rt); });
    return self;
}

void AutoplayBot::Start(pf::Runtime& rt) {
    wallStart_ = std::chrono::steady_clock::now();
    hands_ = std::make_unique<BotHands>(BotHands::FindSource());
    // Ending here leaves run_ null, which Frame and Shutdown also test before they use it.
    if (!hands_->connected()) return End(rt, 1, "the bot found no scripted input to play through");
    const auto nudgeSeed = bot_.nudge ? std::optional<std::uint64_t>(app_.seed) : std::nullopt;
    if (bot_.autoplay == "story") {
        const std::filesystem::path assets = rt.assetDir();
        // The walkthrough folder is looked for beside the assets folder: assets in game/assets
        // gives game/docs/walkthrough.
        auto story = std::make_unique<StoryRun>(assets.parent_path() / "docs" / "walkthrough", assets, bot_.dieOnce, nudgeSeed);
        story->SetSeed(app_.seed);
        run_ = std::move(story);
    } else if (bot_.autoplay == "random") {
        run_ = std::make_unique<SoakRun>(app_.seed);
        // A non-null soak_ also marks the run as a soak: Frame then skips the stuck test and
        // Shutdown can report success.
        soak_ = std::make_unique<SoakChecks>();
    } else {
        auto pages = std::make_unique<PagesRun>(bot_.pagesMap(), bot_.dieOnce, nudgeSeed);
        pages->SetSeed(app_.seed);
        run_ = std::move(pages);
    }
    std::printf("[bot] playing %s (seed %llu)\n", bot_.autoplay.c_str(), static_cast<unsigned long long>(app_.seed));
}

// Compares the save counter with the last one seen, so several saves within one frame print one
// line. Being a milestone, a save also restarts the stuck timer.
void AutoplayBot::WatchSaves() {
    const std::uint64_t saves = SaveState::SavesWritten();
    if (saves != saves_) log_.Milestone("saved");
    saves_ = saves;
}

void AutoplayBot::Frame(pf::Runtime& rt, long long frame) {
    if (ended_ || !run_) return;
    gameSeconds_ += pf::Time::unscaledDeltaTime();
    // The clock is set before anything below can log, so lines carry this frame's time.
    log_.SetClock(gameSeconds_);
    BotEyes eyes(rt.world());
    // Without a player the last fortune seen is kept, so the summary can still report it.
    if (const PlayerController* hub = PlayerController::main.get(); hub && hub->playerVitalsComponent)
        fortune_ = hub->playerVitalsComponent->currentFortune;
    WatchSaves();
    if (soak_ && !soak_->Frame(frame, rt.world(), eyes.scene()))
        return End(rt, 1, "soak failed at " + run_->where() + ": " + soak_->failure());
    BotFrame f{eyes, *hands_, log_, static_cast<float>(pf::Time::unscaledDeltaTime())};
    // Queued HUD clicks go out before the run plans, so a click it queues now starts on the next
    // frame.
    hands_->Frame();
    run_->Frame(f);
    // The order decides which result is reported: a finished run wins over a failure, too many
    // deaths or being stuck in the same frame.
    if (run_->finished()) return End(rt, 0, "finished " + bot_.autoplay + Summary());
    if (!run_->failure().empty()) return End(rt, 1, run_->failure() + " (" + run_->where() + ")");
    if (log_.deaths() >= kMaxDeaths)
        return End(rt, 1, "gave up after " + std::to_string(log_.deaths()) + " deaths at " + run_->where());
    if (!soak_ && log_.sinceProgress() > kStuckSeconds)
        return End(rt, 1,
                   "stuck: no progress for " + std::to_string(static_cast<int>(kStuckSeconds / 60)) +
                       " game minutes at " + run_->where());
}

void AutoplayBot::Shutdown(pf::Runtime& rt) {
    if (ended_ || !run_) return;
    if (soak_) {
        if (soak_->Finish()) return End(rt, 0, "finished random" + Summary() + soak_->summary());
        return End(rt, 1, "soak failed: " + soak_->failure() + soak_->summary());
    }
    End(rt, 1, "the run ended before it finished, at " + run_->where());
}

// Needs run_ to be set. The text starts with a space because callers append it directly, as in
// "finished story in 754.2 game s, 31.0 wall s, fortune 12", followed by the run's own summary and
// the deaths.
std::string AutoplayBot::Summary() const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, " in %.1f game s, %.1f wall s", gameSeconds_, wall);
    std::string s = buffer;
    if (bot_.autoplay == "story") s += ", fortune " + std::to_string(fortune_);
    s += run_->summary();
    s += ", deaths " + std::to_string(log_.deaths());
    return s;
}

// Releases held keys before asking to quit, and flushes so the last line is not left in the
// buffer. exitCode_ starts at 1, so a run that never gets here counts as failed.
void AutoplayBot::End(pf::Runtime& rt, int status, const std::string& line) {
    ended_ = true;
    exitCode_ = status;
    if (hands_) hands_->ReleaseAll();
    std::printf("[bot] %s\n", line.c_str());
    std::fflush(stdout);
    rt.RequestQuit();
}

}  // namespace rv

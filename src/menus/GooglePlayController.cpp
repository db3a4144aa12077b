/*
 * Keeps one controller alive across scenes to run the sign-in and pass calls on to the online
 * games service. Each sign-in gets a number and a start time, and OnFrameTick delivers the
 * service's callbacks and ends a try that takes too long. Real answers and timeouts both go
 * through SignInAnswered, which informs the title screen currently held in handleMainMenu.
 */
#include "menus/GooglePlayController.h"

#include "menus/MainMenu.h"
#include "menus/OnlineServiceScreen.h"
#include "persistence/OnlineGamesService.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

namespace rv {

pf::Ref<GooglePlayController> GooglePlayController::main;

void GooglePlayController::OnFirstTick() {
    if (main && main.get() != this) {
        // The title screen has been entered again: the first controller keeps serving and now
        // answers to this screen.
        main->handleMainMenu = handleMainMenu;
        if (handleMainMenu) handleMainMenu->AlreadyLoggedIn();
        world().Destroy(object());
        return;
    }
    main = pf::Ref<GooglePlayController>(this);
    world().KeepAcrossLoads(object());
    StartSequence(DelayStart());
}

pf::Sequence GooglePlayController::DelayStart() {
    co_await pf::WaitSeconds{1.0f};
    StartFinal();
}

void GooglePlayController::StartFinal() { SignIn(); }

void GooglePlayController::SignIn() {
    // The number ties an answer to its try: if try 1 times out and the player starts try 2, a late
    // answer to 1 no longer matches.
    const int attempt = ++signInAttempt_;
    // Set before Authenticate, because SignInAnswered drops an answer that arrives while nothing
    // is pending.
    signInPending_ = true;
    signInStarted_ = pf::Time::unscaledTime();
    pf::Ref<GooglePlayController> self(this);
    // The callback holds a reference and tests it, as the answer may come after this component is
    // gone.
    OnlineGamesService::Current().Authenticate([self, attempt](bool success) {
        if (self) self->SignInAnswered(attempt, success);
    });
}

void GooglePlayController::SignInAnswered(int attempt, bool success) {
    if (attempt != signInAttempt_ || !signInPending_) return;  // a late answer to an abandoned try
    signInPending_ = false;
    // The result is kept even when no title screen is there to be told.
    signedIn = success;
    if (!handleMainMenu) return;
    if (success)
        handleMainMenu->LoginSuccess();
    else
        handleMainMenu->LoginFailed();
}

void GooglePlayController::OnFrameTick() {
    if (main.get() != this) return;
    // Callbacks go first, so an answer delivered in this frame wins over the timeout below.
    OnlineGamesService::Current().DispatchCallbacks(pf::Time::unscaledTime());
    // Unscaled time keeps the limit in real seconds when game time is slowed or paused.
    if (signInPending_ && pf::Time::unscaledTime() - signInStarted_ >= kSignInTimeout) {
        pf::Log::Info("The online games service did not answer the sign-in");
        // This clears the pending flag, so a later answer to the same try is ignored.
        SignInAnswered(signInAttempt_, false);
    }
}

void GooglePlayController::UnlockAchivement(const std::string& id) {
    OnlineGamesService::Current().UnlockAchivement(id);
}

void GooglePlayController::IncrementAchivement(const std::string& id, int amount) {
    OnlineGamesService::Current().IncrementAchivement(id, amount);
}

void GooglePlayController::AddLeaderboardScore(const std::string& id, std::int64_t score) {
    OnlineGamesService::Current().AddLeaderboardScore(id, score);
}

void GooglePlayController::ShowAchivementsUI() {
    if (OnlineServiceScreen::main)
        OnlineServiceScreen::main->ShowAchievements();
    else
        pf::Log::Error("This screen has no online service screen to show the achievements on");
}

void GooglePlayController::ShowLeaderboardsUI() {
    if (OnlineServiceScreen::main)
        OnlineServiceScreen::main->ShowLeaderboards();
    else
        pf::Log::Error("This screen has no online service screen to show the leaderboards on");
}

void GooglePlayController::DescribeFields(pf::FieldTable<GooglePlayController>& t) {
    t.Field("handleMainMenu", &GooglePlayController::handleMainMenu);
}

}  // namespace rv

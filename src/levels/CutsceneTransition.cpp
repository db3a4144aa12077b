/*
 * Carries a cutscene scene from its fade-in to the loading of the next scene. The first tick
 * starts the fade-in, and the physics tick counts `endTime` down while `active` is set. When the
 * time is up it clears `active`, so the exit starts only once, and leaves the rest to ExitTimed.
 */
#include "levels/CutsceneTransition.h"

#include "persistence/ScoreController.h"
#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

void CutsceneTransition::OnFirstTick() { fadeIn_ = StartSequence(FadeInTimed()); }

pf::Sequence CutsceneTransition::FadeInTimed() {
    if (startDelay != 0.0f) co_await pf::WaitSeconds{startDelay};
    if (fadeImage) fadeImage->CrossFadeAlpha(0.0f, kFadeInSeconds, false);
}

void CutsceneTransition::OnPhysicsTick() {
    if (!active) return;
    // The tick that uses up the last of the time still returns here, so the exit begins one tick
    // later. With an `endTime` of 0 it begins on the first active tick.
    if (endTime > 0.0f) {
        endTime -= pf::Time::deltaTime();
        return;
    }
    active = false;
    // A fade-in still waiting for its delay must not lift the black again.
    StopSequence(fadeIn_);
    if (fadeImage) fadeImage->CrossFadeAlpha(1.0f, instantCut ? kCutSeconds : kFadeOutSeconds, false);
    StartSequence(ExitTimed());
}

pf::Sequence CutsceneTransition::ExitTimed() {
    for (float t = 0.0f; t < kSoundFadeSeconds; t += pf::Time::deltaTime()) {
        const float dt = pf::Time::deltaTime();
        // Volume drops by 1 per second whatever the starting level: a source at 0.5 is silent
        // after half a second, one at 1.0 after a full second. The loop still lasts its 3 s, and
        // the clamp keeps the volume from going below zero.
        for (const auto& source : fadeSources)
            if (source) source->volume = std::max(0.0f, source->volume - dt);
        co_await pf::NextFrame{};
    }
    if (scoreControllerSetIndex != -1) HandScoreOver();
    // With the 3 s sound loop before it, this hold puts the load about 6 s after the picture
    // starts to fade.
    co_await pf::WaitSeconds{kHoldBlackSeconds};
    pf::SceneManager::Load(sceneToLoad);
}

void CutsceneTransition::HandScoreOver() const {
    ScoreController* scores = ScoreController::main.get();
    if (!scores) return;
    // The mode is set before the player is looked up, so it changes even when no fortune can be
    // handed over and the score stays as it was.
    scores->currentGameModeIndex = scoreControllerSetIndex;
    const PlayerController* hub = PlayerController::main.get();
    // A cutscene started on its own (the ending, --scene 14) has no player to bring a fortune:
    // nothing is wrong for anyone playing. A rig without its vitals is broken data.
    if (!hub) {
        pf::Log::Info("A cutscene hands no fortune over (no player came with it); the score stays " +
                      std::to_string(scores->currentScore));
        return;
    }
    if (!hub->playerVitalsComponent) {
        pf::Log::Error("A cutscene hands a score over from a player without vitals; the score stays " +
                       std::to_string(scores->currentScore));
        return;
    }
    scores->currentScore = hub->playerVitalsComponent->currentFortune;
}

void CutsceneTransition::DescribeFields(pf::FieldTable<CutsceneTransition>& t) {
    t.Field("fadeImage", &CutsceneTransition::fadeImage);
    t.Field("endTime", &CutsceneTransition::endTime);
    t.Field("active", &CutsceneTransition::active);
    t.Field("startDelay", &CutsceneTransition::startDelay);
    t.Field("instantCut", &CutsceneTransition::instantCut);
    t.Field("scoreControllerSetIndex", &CutsceneTransition::scoreControllerSetIndex);
    t.Field("sceneToLoad", &CutsceneTransition::sceneToLoad);
    t.Field("fadeSources", &CutsceneTransition::fadeSources);
}

}  // namespace rv

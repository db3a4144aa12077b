/*
 * Keeps the patrol's state between two callers. The Ruveva's tick asks GetPath for its target and
 * reports its position to CheckReachedPathEnd, which on arrival stops the walk and raises
 * awaitingReset. OnPhysicsTick here then counts the pause down, draws the next point and starts
 * the walk again, so awaitingReset marks whose turn it is.
 */
#include "monster/AiController.h"

#include "core/Singleton.h"
#include "monster/Ruveva.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rv {

pf::Ref<AiController> AiController::ai;

void AiController::OnCreate() { TakeSingleton(ai, this); }

void AiController::OnFirstTick() {
    const int count = static_cast<int>(pathPoints.size());
    currentPathPoint = pf::Random::Global().Range(0, count);
    // A missing first point is walked past at once: it counts as reached where the Ruveva stands.
}

void AiController::OnPhysicsTick() {
    if (!awaitingReset) return;
    pathCooldown -= pf::Time::deltaTime();
    // Without a usable point the cooldown stays spent and awaitingReset stays up, so the draw is
    // repeated on the following ticks; reportedNoPatrol_ keeps that to one log line.
    if (pathCooldown > 0.0f) return;
    // Fewer than two usable points: the Ruveva keeps its pause for good.
    if (!PickNextPathPoint()) return;
    if (ruveva) ruveva->SetWalking(true);
    awaitingReset = false;
}

bool AiController::PointUsable(int index) const {
    return index >= 0 && index < static_cast<int>(pathPoints.size()) && pathPoints[index];
}

bool AiController::PickNextPathPoint() {
    // The usable points other than the current one, drawn from once.
    int candidates = 0;
    for (int i = 0; i < static_cast<int>(pathPoints.size()); ++i)
        if (i != currentPathPoint && PointUsable(i)) ++candidates;
    if (candidates == 0) {
        if (!reportedNoPatrol_) {
            reportedNoPatrol_ = true;
            pf::Log::Info("The Ruveva's patrol needs two path points; it stays where it is: " + object().name());
        }
        return false;
    }
    // The pick counts usable points, not list indices. With five points, the current one 2 and
    // point 3 missing, there are 3 candidates (0, 1, 4); a pick of 2 passes 0 and 1 and lands on
    // 4.
    int pick = pf::Random::Global().Range(0, candidates);
    for (int i = 0; i < static_cast<int>(pathPoints.size()); ++i) {
        if (i == currentPathPoint || !PointUsable(i)) continue;
        if (pick-- == 0) {
            currentPathPoint = i;
            break;
        }
    }
    return true;
}

pf::Vec3 AiController::GetPath() const {
    if (forceToTrackPlayer && PlayerController::main) return PlayerController::main->transform().position();
    if (pathPoints.empty()) return pf::Vec3(0.0f);
    if (!PointUsable(currentPathPoint)) return ruveva ? ruveva->transform().position() : pf::Vec3(0.0f);
    return pathPoints[currentPathPoint]->transform().position();
}

bool AiController::CheckReachedPathEnd(const pf::Vec3& pos) {
    // A pause under way must not be started again: the cooldown would be redrawn while the Ruveva
    // stands at the point and would not run out.
    if (awaitingReset) return false;
    // Height counts too: a point 2 m aside and 2 m up is about 2.83 m away and not yet reached.
    if (glm::length(pos - GetPath()) >= kArrivalDistance) return false;
    if (ruveva) ruveva->SetWalking(false);
    pathCooldown = pf::Random::Global().Range(pathCooldownLow, pathCooldownHigh);
    awaitingReset = true;
    return true;
}

void AiController::SetRuvevaAwareOfPlayer() {
    forceToTrackPlayer = true;
    // ChosenSpeed gives 0 while startFrozen is up, so forcing the tracking alone would not move
    // it.
    if (ruveva) ruveva->startFrozen = false;
}

void AiController::ActivateRuveva() {
    if (ruveva) ruveva->object().SetActive(true);
}

void AiController::DisableRuveva() {
    // A seizure under way runs on to the restart: its Ruveva is left as it is.
    if (ruveva && ruveva->CanBeSwitchedOff()) ruveva->object().SetActive(false);
}

void AiController::DescribeFields(pf::FieldTable<AiController>& t) {
    t.Field("pathPoints", &AiController::pathPoints);
    t.Field("forceToTrackPlayer", &AiController::forceToTrackPlayer);
    t.Field("maxDistanceSee", &AiController::maxDistanceSee);
    t.Field("pathCooldownLow", &AiController::pathCooldownLow);
    t.Field("pathCooldownHigh", &AiController::pathCooldownHigh);
    t.Field("ruveva", &AiController::ruveva);
}

}  // namespace rv

/*
 * Holds one run's score and report index across a scene load and hands each over once: reading a
 * value also resets it.
 */
#include "persistence/ScoreController.h"

#include <string>

#include "core/Singleton.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"

namespace rv {

pf::Ref<ScoreController> ScoreController::main;

void ScoreController::OnCreate() {
    if (!ClaimSingleton(main, this)) {
        // The whole scene object goes, not just this component, and the return keeps it from being
        // marked to survive loads.
        world().Destroy(object());
        return;
    }
    world().KeepAcrossLoads(object());
}

std::int32_t ScoreController::ConsumeScore() {
    std::int32_t score = currentScore;
    currentScore = 0;
    return score;
}

std::int32_t ScoreController::ConsumeGameModeIndex() {
    std::int32_t index = currentGameModeIndex;
    currentGameModeIndex = 0;
    // Logs the copy, since the member is already back to 0 here.
    pf::Log::Info("MODE IS: " + std::to_string(index));
    return index;
}

void ScoreController::DescribeFields(pf::FieldTable<ScoreController>& t) {
    t.Field("currentScore", &ScoreController::currentScore);
    t.Field("currentGameModeIndex", &ScoreController::currentGameModeIndex);
}

}  // namespace rv

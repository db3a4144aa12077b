/*
 * Freezes and releases the Ruveva, looked up afresh at each call, so a level without one is simply
 * skipped.
 */
#include "items/PowerupEffigy.h"

#include "monster/AiController.h"

namespace rv {
namespace {

Ruveva* LevelRuveva() { return AiController::ai ? AiController::ai->ruveva.get() : nullptr; }

}  // namespace

void PowerupEffigy::StartUsage() {
    if (Ruveva* ruveva = LevelRuveva()) ruveva->StartEffigyFreeze();
}

void PowerupEffigy::EndUsage() {
    if (Ruveva* ruveva = LevelRuveva()) ruveva->EndEffigyFreeze();
}

}  // namespace rv

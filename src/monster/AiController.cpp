#include "monster/AiController.h"

#include "core/Singleton.h"

namespace rv {

pf::Ref<AiController> AiController::ai;

void AiController::OnCreate() { TakeSingleton(ai, this); }

void AiController::ActivateRuveva() {
    if (ruveva) ruveva->object().SetActive(true);
}

void AiController::DisableRuveva() {
    if (ruveva) ruveva->object().SetActive(false);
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

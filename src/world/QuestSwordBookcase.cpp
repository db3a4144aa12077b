/*
 * Compares four turning swords with a fixed set of angles and, the first time they match, runs a
 * sequence that locks the swords, shows the hidden objects and lowers this one. CheckSequence
 * raises its flag before starting the sequence, so a later pass returns early.
 */
#include "world/QuestSwordBookcase.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "world/InteractiveQuestTurnSword.h"

namespace rv {

bool QuestSwordBookcase::SwordsSolved() const {
    // Entries past the fourth play no part in the check, though Finished disables them too.
    if (swordSequence.size() < 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const InteractiveQuestTurnSword* sword = swordSequence[i].get();
        if (!sword) return false;
        // The difference is taken round the circle, so 359.8 against 0 is 0.2 off and passes.
        if (std::fabs(pf::Mathf::DeltaAngle(sword->GetAngle(), kSolution[i])) > kAngleTolerance) return false;
    }
    return true;
}

void QuestSwordBookcase::CheckSequence() {
    if (finished_ || !SwordsSolved()) return;
    finished_ = true;
    StartSequence(Finished());
}

pf::Sequence QuestSwordBookcase::Finished() {
    co_await pf::NextFrame{};
    for (auto& sword : swordSequence)
        if (sword) sword->DisableInteractive();
    if (audioSource && activationSound) audioSource->PlayOneShot(activationSound);
    if (activateObject) activateObject->SetActive(true);
    for (auto& o : activateAdditional)
        if (o) o->SetActive(true);
    // It is not snapped to the end: the last frame leaves it just short.
    for (float t = 0.0f; t < 1.0f; t += kSinkRate * pf::Time::deltaTime()) {
        // Worked out from the two end points, not the last position: with the default points, t =
        // 0.5 gives y = -2 - 3.03 * 0.5 = -3.515.
        transform().SetPosition(standingPosition + (sunkPosition - standingPosition) * t);
        co_await pf::NextFrame{};
    }
}

void QuestSwordBookcase::DescribeFields(pf::FieldTable<QuestSwordBookcase>& t) {
    t.Field("swordSequence", &QuestSwordBookcase::swordSequence);
    t.Field("audioSource", &QuestSwordBookcase::audioSource);
    t.Field("activationSound", &QuestSwordBookcase::activationSound);
    t.Field("activateObject", &QuestSwordBookcase::activateObject);
    t.Field("activateAdditional", &QuestSwordBookcase::activateAdditional);
    t.Field("standingPosition", &QuestSwordBookcase::standingPosition);
    t.Field("sunkPosition", &QuestSwordBookcase::sunkPosition);
}

}  // namespace rv

/*
 * Counts a delay down on physics ticks, then reactivates the object on any tick that finds it
 * inactive; a zero delay acts at once.
 */
#include "monster/RuvevaEnding.h"

#include "platform/time/Time.h"

namespace rv {

void RuvevaEnding::OnPhysicsTick() {
    if (timeToWait > 0.0f) timeToWait -= pf::Time::deltaTime();
    if (timeToWait <= 0.0f && ruveva && !ruveva->activeSelf()) ruveva->SetActive(true);
}

void RuvevaEnding::DescribeFields(pf::FieldTable<RuvevaEnding>& t) {
    t.Field("timeToWait", &RuvevaEnding::timeToWait);
    t.Field("ruveva", &RuvevaEnding::ruveva);
}

}  // namespace rv

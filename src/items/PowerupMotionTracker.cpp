/*
 * Shows the Ruveva on the map through the scanner's shared setter and times the clicks by distance
 * on the physics tick, apart from the one-second countdown.
 */
#include "items/PowerupMotionTracker.h"

#include "audio/AudioController.h"
#include "items/PowerupSecurityScanner.h"
#include "monster/AiController.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rv {

void PowerupMotionTracker::StartUsage() { PowerupSecurityScanner::SetRuvevaTracked(true); }

void PowerupMotionTracker::EndUsage() { PowerupSecurityScanner::SetRuvevaTracked(false); }

void PowerupMotionTracker::OnPhysicsTick() {
    const Ruveva* ruveva = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    if (!ruveva || !PlayerController::main) return;
    const pf::Vec3 apart = PlayerController::main->transform().position() - ruveva->transform().position();
    const float d2 = apart.x * apart.x + apart.y * apart.y + apart.z * apart.z;
    // The squared distance is used as it is, so no root is needed: at 20 m it is 400, and 400 /
    // 500 gives a click about every 0.8 s. The limit is worked out anew each tick, so a sudden
    // approach can bring the click at once.
    if (cooldown > d2 / kSquareMetresPerSecond) {
        cooldown = 0.0f;
        if (AudioController::main) AudioController::main->PlaySoundOnChannel(soundUsageClick, Channel::Ui);
    }
    cooldown += pf::Time::deltaTime();
}

void PowerupMotionTracker::DescribeFields(pf::FieldTable<PowerupMotionTracker>& t) {
    t.Inherit<Powerup>();
    t.Field("soundUsageClick", &PowerupMotionTracker::soundUsageClick);
    t.Field("cooldown", &PowerupMotionTracker::cooldown);
}

}  // namespace rv

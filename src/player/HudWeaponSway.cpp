#include "player/HudWeaponSway.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"

namespace rv {

void HudWeaponSway::OnFrameTick() {
    const float dt = pf::Time::deltaTime();
    const PlayerController* hub = PlayerController::main.get();
    if (hub && hub->playerLookComponent) {
        swayX += hub->playerLookComponent->lookAccellX * kPush * dt;
        swayY += hub->playerLookComponent->lookAccellY * kPush * dt;
    }
    // A long frame eases all the way back rather than overshooting to the other side.
    const float ease = std::min(1.0f, kEaseBack * dt);
    swayX -= swayX * ease;
    swayY -= swayY * ease;
    transform().SetLocalEulerAngles(pf::Vec3(swayY, -swayX, 0.0f));
}

}  // namespace rv

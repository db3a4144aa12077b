/*
 * Passes the mover's currentVelocity, divided by 18, to the animator each frame, so 9 arrives as
 * 0.5; a missing part skips the update.
 */
#include "player/HudWeapon.h"

#include "player/PlayerController.h"
#include "player/PlayerMove.h"

namespace rv {

void HudWeapon::OnFrameTick() {
    const PlayerController* hub = PlayerController::main.get();
    if (!anim || !hub || !hub->playerMoveComponent) return;
    anim->SetFloat("WalkSpeed", hub->playerMoveComponent->currentVelocity / kVelocityScale);
}

void HudWeapon::DescribeFields(pf::FieldTable<HudWeapon>& t) { t.Field("anim", &HudWeapon::anim); }

}  // namespace rv

/*
 * Glides the set's camera forward and then passes control to the player's pending level load.
 * Enabling the set calls the virtual ActivateEffect, which derived sets extend by calling this
 * version and adding their own motion.
 */
#include "levels/TransitionEffect.h"

#include "hud/UiController.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"

namespace rv {

void TransitionEffect::OnEnable() { ActivateEffect(); }

void TransitionEffect::ActivateEffect() {
    if (cameraTransform) cameraTransform->transform().SetLocalPosition(pf::Vec3(0.0f));
    StartSequence(CameraMove());
}

pf::Sequence TransitionEffect::CameraMove() {
    const pf::Vec3 end(0.0f, 0.0f, kGlideMetres);
    float t = 0.0f;
    while (t < 1.0f) {
        if (cameraTransform) cameraTransform->transform().SetLocalPosition(pf::Mathf::Lerp(pf::Vec3(0.0f), end, t));
        t += pf::Time::deltaTime() / kGlideSeconds;
        co_await pf::NextFrame{};
    }
    if (UiController::ui && UiController::ui->uiLoading) UiController::ui->uiLoading->SetActive(true);
    // One frame passes so that the loading indicator can be drawn before the load begins.
    co_await pf::NextFrame{};
    if (PlayerController::main) PlayerController::main->FinalizeLoadLevel();
    // Switching off comes last and readies the set for reuse: the next activation triggers
    // OnEnable again.
    object().SetActive(false);
}

void TransitionEffect::DescribeFields(pf::FieldTable<TransitionEffect>& t) {
    t.Field("cameraTransform", &TransitionEffect::cameraTransform);
}

}  // namespace rv

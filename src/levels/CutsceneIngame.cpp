/*
 * Takes the view away from the player while the component is enabled and gives it back when it is
 * disabled. TakeOver runs on enable and once more on the next physics tick, and every physics tick
 * pulls the player camera towards the target. OnDisable then undoes the takeover. The player, HUD
 * and monster are reached through static references, each tested before use.
 */
#include "levels/CutsceneIngame.h"

#include "hud/UiController.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerControls.h"

namespace rv {

namespace {
pf::SceneObject* Camera() {
    PlayerController* hub = PlayerController::main.get();
    return hub ? hub->cameraTransform.get() : nullptr;
}
}  // namespace

void CutsceneIngame::OnEnable() {
    TakeOver();
    // Enabled with its scene, the arrival that follows frees the player again: lock once more.
    reassert_ = true;
}

void CutsceneIngame::TakeOver() {
    LockPlayerControls();
    if (UiController::ui) UiController::ui->HideGameplayElements(true);
    if (AiController::ai && AiController::ai->ruveva) AiController::ai->ruveva->object().SetActive(false);
    if (PlayerController::main) PlayerController::main->cameraIsAnimating = true;
}

void CutsceneIngame::OnPhysicsTick() {
    if (reassert_) {
        reassert_ = false;
        TakeOver();
    }
    pf::SceneObject* camera = Camera();
    if (!camera || !cameraTransform) return;
    // The rate is a share of the remaining gap, not a speed: with a 0.02 s tick it is 15 * 0.02 =
    // 0.3, so each tick closes 30% of the distance and the camera slows as it nears the target.
    const float rate = kFollowRate * pf::Time::deltaTime();
    pf::Transform& from = camera->transform();
    const pf::Transform& to = cameraTransform->transform();
    from.SetPosition(pf::Mathf::Lerp(from.position(), to.position(), rate));
    const pf::Vec3 a = from.eulerAngles();
    const pf::Vec3 b = to.eulerAngles();
    // Each axis is blended as an angle, so 350 to 10 degrees turns 20 degrees through 0 instead of
    // 340 the other way.
    from.SetEulerAngles(pf::Vec3(pf::Mathf::LerpAngle(a.x, b.x, rate), pf::Mathf::LerpAngle(a.y, b.y, rate),
                                 pf::Mathf::LerpAngle(a.z, b.z, rate)));
}

void CutsceneIngame::OnDisable() {
    PlayerController* hub = PlayerController::main.get();
    if (!hub) return;
    if (!hub->IsChangingLevel()) {
        // This has to come before the camera is reset below, because it reads the world position
        // where the cutscene left the camera.
        PlacePlayerUnderCamera();
        FreePlayerControls();
        if (UiController::ui) UiController::ui->RevealGameplayElements(false);
        if (AiController::ai && AiController::ai->ruveva) AiController::ai->ruveva->object().SetActive(true);
    }
    // The camera is released during a level change too; only the controls, HUD and monster stay as
    // the takeover left them.
    hub->cameraIsAnimating = false;
    // The camera goes back into the player's head and looks where the player looks.
    if (pf::SceneObject* camera = Camera()) {
        camera->transform().SetLocalPosition(pf::Vec3(0.0f));
        camera->transform().SetLocalEulerAngles(pf::Vec3(0.0f));
    }
}

void CutsceneIngame::PlacePlayerUnderCamera() {
    PlayerController* hub = PlayerController::main.get();
    pf::SceneObject* camera = Camera();
    if (!hub || !camera) return;
    pf::CharacterMotor* motor = hub->GetComponent<pf::CharacterMotor>();
    if (motor) motor->SetEnabled(false);
    const pf::Vec3 eye = camera->transform().position();
    // Only x and z come from the camera. The player keeps their own height, so a camera hanging 5
    // m up does not leave them in the air. The motor is off while the position is written.
    hub->transform().SetPosition(pf::Vec3(eye.x, hub->transform().position().y, eye.z));
    if (motor) motor->SetEnabled(true);
}

void CutsceneIngame::DescribeFields(pf::FieldTable<CutsceneIngame>& t) {
    t.Field("cameraTransform", &CutsceneIngame::cameraTransform);
}

}  // namespace rv

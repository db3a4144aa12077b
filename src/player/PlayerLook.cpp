/*
 * Turns mouse, stick and touch input into yaw and pitch, and finished taps into picks in the
 * world. The frame half writes a look speed and a mouse turn; the tick half adds both to rotX and
 * rotY and writes those angles to the two nodes. Because the halves meet only in these fields,
 * LockPlayer and SetRotation clear the speed and the mouse turn together. The joystick's finger
 * and the camera for the pick ray are both reached through the player hub.
 */
#include "player/PlayerLook.h"

#include "core/Tags.h"
#include "core/Units.h"
#include "items/Item.h"
#include "menus/GameSettings.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "player/PlayerController.h"
#include "player/PlayerMove.h"
#include "world/Interactive.h"

namespace rv {

// The lock is tested only in this half. The tick half keeps running while locked, and the view
// stands still because LockPlayer has zeroed what it adds.
void PlayerLook::UpdatePlayerLook() {
    if (lookLocked) return;
    if (pf::Input::isDesktopMode())
        CollectInputs();
    else
        TouchLook();
}

void PlayerLook::CollectInputs() {
    // Assigned rather than added, so unlike a touch drag nothing carries over from the previous
    // frame.
    lookAccellX = pf::Input::GetAxisHeld("Mouse X");
    lookAccellY = pf::Input::GetAxisHeld("Mouse Y");
    // A free cursor points at the HUD: moving it over to a button leaves the view where it is.
    if (pf::Input::cursorLockState() != pf::CursorLockMode::Locked) return;
    mouseTurnX += pf::Input::GetAxisMotion("Mouse X");
    mouseTurnY += pf::Input::GetAxisMotion("Mouse Y");
}

void PlayerLook::DropMouseTurn() {
    mouseTurnX = 0.0f;
    mouseTurnY = 0.0f;
}

int PlayerLook::MovementFinger() const {
    const PlayerController* hub = PlayerController::main.get();
    const PlayerMove* mover = hub ? hub->playerMoveComponent.get() : nullptr;
    return mover ? mover->movementTouch : -1;
}

void PlayerLook::TouchLook() {
    const float dt = pf::Time::deltaTime();
    // Runs before the touches are looked at, so the view glides to a stop after the finger lifts.
    // At 60 frames a second each frame keeps 1 - 16/60, about 73 percent, of the speed.
    lookAccellX -= lookAccellX * kLookDecay * dt;
    lookAccellY -= lookAccellY * kLookDecay * dt;
    // The look touch is the first finger that is not holding the joystick.
    const std::vector<pf::Touch>& touches = pf::Input::touches();
    const int movementFinger = MovementFinger();
    for (int i = 0; i < static_cast<int>(touches.size()); ++i) {
        if (touches[i].fingerId == movementFinger) continue;
        // Passes the position in the list, not the finger id; returning here keeps further fingers
        // out of the look.
        UseLookJoystick(i, i);
        return;
    }
}

void PlayerLook::UseLookJoystick(int touch, int) {
    const pf::Touch t = pf::Input::GetTouch(touch);
    const pf::Vec3 position(t.position, 0.0f);
    switch (t.phase) {
        case pf::TouchPhase::Began:
            FirstPoint = SecondPoint = position;
            xAngleTemp = xAngle;
            yAngleTemp = yAngle;
            break;
        case pf::TouchPhase::Moved: {
            SecondPoint = position;
            // A drag with no starting point begins here with a distance of zero instead of jumping
            // from the screen's corner.
            if (FirstPoint == pf::kVec3Zero) FirstPoint = SecondPoint;
            const float width = static_cast<float>(pf::Input::screenWidth());
            const float height = static_cast<float>(pf::Input::screenHeight());
            // FirstPoint follows the finger, so each frame adds only its own movement: 192 pixels
            // on a screen 1920 wide add 18, which a sensitivity of 0.8 makes 14.4.
            lookAccellX += xAngleTemp + (SecondPoint.x - FirstPoint.x) * kYawPerScreen / width;
            lookAccellY += yAngleTemp + (SecondPoint.y - FirstPoint.y) * kPitchPerScreen / height;
            // The whole look speed, carried-over part included, is scaled on every moved frame.
            const float sensitivity = GameSettings::main ? GameSettings::main->settingSensitivity : 0.8f;
            lookAccellX *= sensitivity;
            lookAccellY *= sensitivity;
            FirstPoint = SecondPoint;
            // The drag measure grows by twice the distance of the touch from the screen's corner.
            highestDist += Length(SecondPoint + SecondPoint);
            break;
        }
        case pf::TouchPhase::Stationary:
            break;
        case pf::TouchPhase::Ended:
        case pf::TouchPhase::Canceled:
            // Canceled touches come this way too, which lets CheckForInteraction reset the drag
            // measure; Pick then turns them down.
            if (!IsPointerOverUIObject(t.position)) CheckForInteraction(touch);
            FirstPoint = SecondPoint = pf::kVec3Zero;
            break;
    }
}

bool PlayerLook::IsPointerOverUIObject(const pf::Vec2& testPos) const {
    // Taps on HUD buttons and panels never reach the world.
    const pf::EventSystem* events = pf::EventSystem::Current();
    return events && events->IsPointerOverUi(testPos);
}

void PlayerLook::CheckForInteraction(int touch) {
    if (currentInteractCooldown > 0.0f) return;
    // A touch moving near (960, 540) adds about 2203 per moved frame, so five such frames (11015)
    // still count as a tap and six (13218) do not.
    if (highestDist < kTapDragLimit) Pick(pf::Input::GetTouch(touch));
    highestDist = 0.0f;
}

void PlayerLook::Pick(const pf::Touch& touch) const {
    const PlayerController* hub = PlayerController::main.get();
    pf::SceneObject* cameraNode = hub ? hub->cameraTransform.get() : nullptr;
    pf::Camera* camera = cameraNode ? cameraNode->GetComponent<pf::Camera>() : nullptr;
    pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    if (!camera || !physics) return;
    const pf::Ray ray = camera->ScreenPointToRay(touch.position);
    pf::RaycastHit hit;
    if (!physics->Raycast(ray.origin, ray.direction, kTapReach, hit)) return;
    // A canceled touch picks nothing.
    if (touch.phase != pf::TouchPhase::Ended) return;
    // Only this one hit is considered: an object with neither tag uses up the tap, and nothing
    // behind it is tried.
    if (hit.CompareTag(Tags::kInteractive)) {
        if (auto* interactive = hit.GetComponent<Interactive>()) interactive->TouchInteractive();
    } else if (hit.CompareTag(Tags::kItem)) {
        if (auto* item = hit.GetComponent<Item>()) item->TouchItem();
    }
}

void PlayerLook::FixedUpdatePlayerLook() {
    const float step = pf::Time::deltaTime();
    RotateView(step);
    if (currentInteractCooldown > 0.0f) currentInteractCooldown -= step;
}

void PlayerLook::RotateView(float step) {
    rotX += (lookAccellX + mouseTurnX) * kTurnRate * step;
    if (rotateTransX) rotateTransX->transform().SetEulerAngles(pf::Vec3(0.0f, rotX, 0.0f));
    // The player's setting may turn the vertical look around (up drags look down).
    const float pitchSign = GameSettings::main && GameSettings::main->settingInvertLookY ? -1.0f : 1.0f;
    // The clamped sum is what is stored, so pushing past the limit builds up nothing: 79.5 plus a
    // turn of 1 gives 80, and turning back takes effect at once.
    rotY = pf::Mathf::Clamp(rotY + pitchSign * (lookAccellY + mouseTurnY) * kTurnRate * step, -kPitchLimit,
                            kPitchLimit);
    // Cleared only after yaw and pitch have both used it.
    DropMouseTurn();
    if (rotateTransY) rotateTransY->transform().SetLocalEulerAngles(pf::Vec3(-rotY, 0.0f, 0.0f));
}

void PlayerLook::LockPlayer() {
    lookAccellX = 0.0f;
    lookAccellY = 0.0f;
    DropMouseTurn();
    lookLocked = true;
}

// RotateView rewrites the yaw node from rotX on every tick, so a heading set on the transform
// alone would be undone. The nodes themselves turn at the next tick.
void PlayerLook::SetRotation(const pf::Vec3& angle) {
    lookAccellX = 0.0f;
    lookAccellY = 0.0f;
    DropMouseTurn();
    rotX = angle.y;
    rotY = 0.0f;
}

void PlayerLook::DescribeFields(pf::FieldTable<PlayerLook>& t) {
    t.Field("rotateTransX", &PlayerLook::rotateTransX);
    t.Field("rotateTransY", &PlayerLook::rotateTransY);
    t.Field("rotX", &PlayerLook::rotX);
    t.Field("rotY", &PlayerLook::rotY);
    t.Field("lookLocked", &PlayerLook::lookLocked);
    t.Field("xAngle", &PlayerLook::xAngle);
    t.Field("yAngle", &PlayerLook::yAngle);
}

}  // namespace rv

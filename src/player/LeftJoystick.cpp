/*
 * Turns a finger on the pad into a movement direction. A press or drag hands the finger's id to
 * the mover, converts the screen point to pad coordinates, stores the direction and moves the
 * knob; a lift clears the direction and gives the finger back. OnFirstTick must have run before
 * drags count, because it takes the image references and sets the bottom-right pivot on which the
 * drag and clamp arithmetic rests.
 */
#include "player/LeftJoystick.h"

#include "core/Units.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerMove.h"

namespace rv {

// Prefers the controller's own mover and falls back to the static one; the result can still be
// null.
PlayerMove* LeftJoystick::Mover() {
    if (PlayerController::main && PlayerController::main->playerMoveComponent)
        return PlayerController::main->playerMoveComponent.get();
    return PlayerMove::main.get();
}

pf::Image* LeftJoystick::KnobImage() const {
    const auto& children = object().children();
    return children.empty() ? nullptr : children.front()->GetComponent<pf::Image>();
}

void LeftJoystick::ShowForInputMode() {
    const bool touch = pf::Input::isTouchMode();
    // Runs every frame, so an image is touched only when its state differs from the mode.
    for (pf::Image* image : {GetComponent<pf::Image>(), KnobImage()})
        if (image && image->enabled() != touch) image->SetEnabled(touch);
}

void LeftJoystick::OnFirstTick() {
    ShowForInputMode();
    pf::Image* pad = GetComponent<pf::Image>();
    pf::Image* knob = KnobImage();
    if (!pad) pf::Log::Info("There is no joystick image attached to this script.");
    if (!knob) pf::Log::Info("There is no joystick handle image attached to this script.");
    // With either image missing both references stay empty, and OnDrag then stops before it
    // computes a direction.
    if (!pad || !knob) return;
    bgImage = pf::Ref<pf::Image>(pad);
    joystickKnobImage = pf::Ref<pf::Image>(knob);
    pf::UiRect* rect = GetComponent<pf::UiRect>();
    if (!rect) return;
    rect->GetWorldCorners(fourCornersArray);
    bgImageStartPosition = pf::Vec2(fourCornersArray[3].x, fourCornersArray[3].y);
    // From now on the pad's position names its bottom-right corner; it stays where it was.
    rect->SetPivot(pf::Vec2(1.0f, 0.0f));
    rect->SetAnchorMin(pf::Vec2(0.0f));
    rect->SetAnchorMax(pf::Vec2(0.0f));
    // Written after the pivot and anchors, so the corner measured before they changed is where the
    // pad ends up.
    transform().SetPosition(pf::Vec3(bgImageStartPosition, 0.0f));
    rect->SyncTransform();
}

void LeftJoystick::OnPointerDown(const pf::PointerEvent& e) {
    if (!pf::Input::isTouchMode()) return;
    if (PlayerMove* mover = Mover()) mover->movementTouch = e.pointerId;
    OnDrag(e);
}

void LeftJoystick::OnDrag(const pf::PointerEvent& e) {
    if (!pf::Input::isTouchMode()) return;
    // Claimed again on each drag, so a finger still down after ResetPointer takes movement back.
    if (PlayerMove* mover = Mover()) mover->movementTouch = e.pointerId;
    pf::UiRect* rect = GetComponent<pf::UiRect>();
    if (!rect || !bgImage) return;
    pf::Vec2 local;
    if (!pf::UiRect::ScreenPointToLocalPointInRectangle(*rect, e.position, e.pressEventCamera, local)) return;
    const pf::Rect size = rect->rect();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    // With the bottom-right pivot x runs -1..0 across the pad and y 0..1 up it.
    const float x = local.x / size.width;
    const float y = local.y / size.height;
    // Maps the pad to -1..1 on both axes with 0 at its centre. On a 200 by 200 pad, local (-50,
    // 150) gives (0.5, 0.5), which is kept, and the knob moves to (25, 25) at handle distance 4.
    // Local (50, 100) gives (1.5, 0), which is cut to (1, 0).
    inputVector = unNormalizedInput = pf::Vec3(2.0f * x + 1.0f, 2.0f * y - 1.0f, 0.0f);
    if (Length(inputVector) > 1.0f) inputVector = pf::Mathf::Normalize(inputVector);
    const float travel = static_cast<float>(joystickHandleDistance);
    SetKnob(pf::Vec2(inputVector.x * size.width / travel, inputVector.y * size.height / travel));
    if (joystickStaysInFixedPosition) return;
    // The raw vector is the longer one only when the finger is past the rim.
    if (Length(unNormalizedInput) > Length(inputVector)) MovePad(e.delta);
}

void LeftJoystick::MovePad(const pf::Vec2& delta) {
    // The pad stays wholly on screen and in the screen's left half.
    pf::UiRect* rect = GetComponent<pf::UiRect>();
    rect->GetWorldCorners(fourCornersArray);
    const float padWidth = fourCornersArray[2].x - fourCornersArray[0].x;
    const float padHeight = fourCornersArray[2].y - fourCornersArray[0].y;
    const pf::Vec2 screen = pf::UiSystem::ScreenSize();
    const float halfWidth = static_cast<float>(static_cast<int>(screen.x) / 2);
    const pf::Vec3 position = transform().position();
    // The position is the pad's right edge, hence the lower limit of one pad width. A 200 wide pad
    // on a 1920 wide screen stays within 200..960.
    const float x = pf::Mathf::Clamp(position.x + delta.x, padWidth, halfWidth);
    const float y = pf::Mathf::Clamp(position.y + delta.y, 0.0f, screen.y - padHeight);
    transform().SetPosition(pf::Vec3(x, y, position.z));
    rect->SyncTransform();
}

void LeftJoystick::SetKnob(const pf::Vec2& anchoredPosition) {
    if (!joystickKnobImage) return;
    if (pf::UiRect* knob = joystickKnobImage->GetComponent<pf::UiRect>()) knob->SetAnchoredPosition(anchoredPosition);
}

void LeftJoystick::OnPointerUp(const pf::PointerEvent&) { ResetPointer(); }

void LeftJoystick::ResetPointer() {
    inputVector = pf::Vec3(0.0f);
    SetKnob(pf::Vec2(0.0f));
    PlayerMove* mover = Mover();
    // -1 marks that no finger belongs to movement.
    if (mover) mover->movementTouch = -1;
    // The lift that the look code sees this same frame is not a tap on the world.
    if (PlayerController::main && PlayerController::main->playerLookComponent)
        PlayerController::main->playerLookComponent->InteractCooldown();
}

void LeftJoystick::DescribeFields(pf::FieldTable<LeftJoystick>& t) {
    t.Field("joystickStaysInFixedPosition", &LeftJoystick::joystickStaysInFixedPosition);
    t.Field("joystickHandleDistance", &LeftJoystick::joystickHandleDistance);
}

}  // namespace rv

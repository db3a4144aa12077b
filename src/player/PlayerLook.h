#pragma once
#include "platform/data/FieldTable.h"
#include "platform/input/InputTypes.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// Turns the player's view and decides which touches on the world are taps. Input is collected
// per frame into a look speed; the view turns per physics tick by that speed. In touch mode any
// finger but the joystick's drags to look with momentum, and a short tap picks an interactive or
// an item up to 3 m in front of the camera; in desktop mode the mouse looks and the objects'
// own mouse-press handlers pick. The player hub calls both halves.
//
// The mouse's motion is a distance, not a speed: each frame's motion is added to a mouse turn
// that the next physics tick applies and clears. A frame without a physics tick loses nothing
// and a frame with two does not count it twice; with one tick a frame it turns as the look speed
// would. The sticks (and the touch drag) stay a look speed that holds from tick to tick.
class PlayerLook : public pf::Component {
public:
    float lookAccellX = 0.0f;  // 100 x this is degrees of yaw per second
    float lookAccellY = 0.0f;  // 100 x this is degrees of pitch per second
    pf::Ref<pf::SceneObject> rotateTransX;  // the yaw node: the player object
    pf::Ref<pf::SceneObject> rotateTransY;  // the pitch node, carrying the camera
    float rotX = 0.0f;                      // yaw, unbounded
    float rotY = 0.0f;                      // pitch, up positive, -80..80
    bool lookLocked = false;
    pf::Vec3 FirstPoint{0.0f};   // the look touch at its previous moved frame; zero: none under way
    pf::Vec3 SecondPoint{0.0f};  // the look touch this frame
    float xAngle = 0.0f;
    float yAngle = 0.0f;
    float xAngleTemp = 0.0f;
    float yAngleTemp = 0.0f;
    float highestDist = 0.0f;    // drag measure of the look touch
    float currentInteractCooldown = 0.0f;
    float mouseTurnX = 0.0f;  // "Mouse X" motion gathered since the last physics tick
    float mouseTurnY = 0.0f;

    static constexpr float kLookDecay = 16.0f;
    static constexpr float kYawPerScreen = 180.0f;
    static constexpr float kPitchPerScreen = 90.0f;
    static constexpr float kTurnRate = 100.0f;
    static constexpr float kPitchLimit = 80.0f;
    static constexpr float kTapDragLimit = 12000.0f;
    static constexpr float kTapReach = 3.0f;
    static constexpr float kInteractCooldown = 0.2f;
    // Each moved frame of a drag multiplies the carried-over look speed by sensitivity x
    // (1 - kLookDecay x frame time). At 60 frames a second that passes 1 above about 1.36 and the
    // view spins ever faster while the finger moves; the highest sensitivity stays clear of it,
    // so the speed of a steady drag settles within a second.
    static constexpr float kMaxSensitivity = 1.3f;

    void UpdatePlayerLook();
    void FixedUpdatePlayerLook();
    void LockPlayer();
    void FreePlayer() { lookLocked = false; }
    // Faces the given heading (angle.y), level.
    void SetRotation(const pf::Vec3& angle);
    void InteractCooldown() { currentInteractCooldown = kInteractCooldown; }
    // Forgets the mouse motion gathered since the last physics tick (a tick that does not turn).
    void DropMouseTurn();

    // Steps of the touch look; `touch` indexes the current touch list, `touchIndex` is unused.
    void UseLookJoystick(int touch, int touchIndex);
    void TouchLook();
    void CollectInputs();
    void RotateView(float step);
    void CheckForInteraction(int touch);
    bool IsPointerOverUIObject(const pf::Vec2& testPos) const;

    static void DescribeFields(pf::FieldTable<PlayerLook>& t);

private:
    void Pick(const pf::Touch& touch) const;
    int MovementFinger() const;
};

static_assert(PlayerLook::kMaxSensitivity * (1.0f - PlayerLook::kLookDecay / 60.0f) < 0.96f,
              "a drag at the highest sensitivity must settle at 60 frames a second");

}  // namespace rv

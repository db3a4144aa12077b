/*
 * Turns the player's input into at most one character-motor move per step. A step handles a jump
 * request, reads the input and moves, and only then do the fall and the jump write move.y, so a
 * vertical change reaches the motor one step later. Positive jumpForce suspends the fall; once it
 * has run out, fallAccell takes over until the motor is grounded.
 */
#include "player/PlayerMove.h"

#include "core/Singleton.h"
#include "core/Units.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"
#include "player/FootstepSurface.h"
#include "player/InputController.h"
#include "player/LeftJoystick.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"

namespace rv {

pf::Ref<PlayerMove> PlayerMove::main;

void PlayerMove::OnCreate() { ClaimSingleton(main, this); }

void PlayerMove::OnFirstTick() { control = pf::Ref<pf::CharacterMotor>(GetComponent<pf::CharacterMotor>()); }

void PlayerMove::FixedUpdatePlayerMove() {
    const float step = pf::Time::deltaTime();
    InputController* keys = InputController::main.get();
    if (keys && keys->GetInputJump()) Jump();
    input = ReadInput();
    // MoveOnInput makes the only motor call, so a lock also holds back vertical motion, while
    // fallAccell and jumpForce keep changing below.
    if (!movementLocked) MoveOnInput(step);
    Fall(step);
    ApplyJumpForce(step);
}

pf::Vec2 PlayerMove::ReadInput() const {
    // A busy player reads as zero input, which the smoothing turns into a short glide to a stop.
    if (PlayerController::main && PlayerController::main->IsBusy()) return pf::Vec2(0.0f);
    if (pf::Input::isDesktopMode()) {
        InputController* keys = InputController::main.get();
        return keys ? pf::Vec2(keys->GetInputHorizontalAxis(), keys->GetInputVerticalAxis()) : pf::Vec2(0.0f);
    }
    if (!joystick) return pf::Vec2(0.0f);
    const pf::Vec3 direction = joystick->GetInputDirection();
    return pf::Vec2(direction.x, direction.y);
}

// False until the first tick has fetched the motor, so before that Jump does nothing.
bool PlayerMove::Grounded() const { return control && control->isGrounded(); }

void PlayerMove::Jump() {
    if (!Grounded()) return;
    fallAccell = 0.0f;
    currentAirControl = 1.0f;
    jumpForce = kJumpImpulse;
}

float PlayerMove::Speed() const {
    // Adrenaline comes before the running test, so it needs no run key and a wall ahead does not
    // reduce it.
    if (PlayerController::main && PlayerController::main->powerupAdrenalineActive) return kAdrenalineSpeed;
    return IsRunning() ? kRunSpeed : kWalkSpeed;
}

// Full forward input at walking speed and a 0.02 s step gives 1 * 3.6 * 0.02 = 0.072 m. It reads
// the step length itself, so call it within the tick being moved.
pf::Vec3 PlayerMove::GetResolvedMoveVelocity() const {
    const float step = pf::Time::deltaTime();
    const pf::Vec3 direction = transform().forward() * velocity.y + transform().right() * velocity.x;
    return direction * currentAirControl * Speed() * step;
}

void PlayerMove::MoveOnInput(float step) {
    // With a 0.02 s step the factor is 0.4, so full input from rest gives 0.4, then 0.64.
    velocity.x = pf::Mathf::Lerp(velocity.x, input.x, kInputSmoothing * step);
    velocity.y = pf::Mathf::Lerp(velocity.y, input.y, kInputSmoothing * step);
    const pf::Vec3 horizontal = GetResolvedMoveVelocity();
    // The vertical part is the one the previous step's fall or jump left.
    move = pf::Vec3(horizontal.x, move.y, horizontal.z);
    if (control) control->Move(move);
    currentVelocity = Length(pf::Vec2(move.x, move.z)) * kVelocityScale;
    CheckFootstep();
}

bool PlayerMove::IsRunning() const {
    // A fall still below the cap does not end running; a rising jump does.
    if (jumpForce > 0.0f || fallAccell > kFallCap) return false;
    if (!InputController::main || !InputController::main->GetRun()) return false;
    PlayerLook* look = PlayerController::main ? PlayerController::main->playerLookComponent.get() : nullptr;
    pf::PhysicsWorld* physics = pf::PhysicsWorld::Current();
    if (!look || !look->rotateTransX || !physics) return true;
    // Running into a wall falls back to walking.
    const pf::Transform& yaw = look->rotateTransX->transform();
    return !physics->Raycast(yaw.position(), yaw.forward(), kRunBlockDistance);
}

void PlayerMove::Fall(float step) {
    if (jumpForce > 0.0f) return;
    // move.y keeps its last value here, so the motor goes on receiving it while grounded.
    if (Grounded()) {
        fallAccell = 0.0f;
        currentAirControl = 1.0f;
        jumpForce = 0.0f;
        return;
    }
    if (fallAccell < kFallCap) fallAccell += kFallGrowthPerSecond * step;
    // Not scaled by the step, so a different tick length changes the fall speed. At 0.02 s
    // fallAccell gains 0.3 a step and reaches its cap after about two seconds, where move.y is
    // about -0.75 m.
    move.y = fallAccell * kFallPerStep;
    currentAirControl = pf::Mathf::Lerp(currentAirControl, 0.0f, kAirControlFade * step);
}

void PlayerMove::StopFalling() {
    fallAccell = 0.0f;
    jumpForce = 0.0f;
    // Clearing the two forces is not enough: the next move would still pass on the old move.y.
    move = pf::Vec3(0.0f);
    currentAirControl = 1.0f;
}

void PlayerMove::ApplyJumpForce(float step) {
    if (jumpForce <= 0.0f) return;
    // With a 0.02 s step the first rise is 6.5 * 0.02 = 0.13 m and the force loses 0.4 each step,
    // so it runs out after 17 steps. It may end slightly negative, which counts as no jump.
    move.y = jumpForce * step;
    jumpForce -= kJumpDecayPerSecond * step;
}

void PlayerMove::CheckFootstep() {
    const pf::Vec3 position = transform().position();
    // Measured in a straight line from the last footstep, so circling within 2 m is silent and
    // landing farther away than that counts at once.
    if (Distance(position, lastFootstepLocation) <= kFootstepDistance || !Grounded()) return;
    lastFootstepLocation = position;
    if (!ignoreFirstFootstepUsed) {
        // The first counted step after a level load is the jump to the spawn point: silent.
        ignoreFirstFootstepUsed = true;
        return;
    }
    if (!audioSourceFootstep) return;
    const std::vector<std::shared_ptr<pf::AudioClip>>& clips = FootstepsUnderfoot();
    if (clips.empty()) return;
    const int pick = pf::Random::Global().Range(0, static_cast<int>(clips.size()));
    audioSourceFootstep->PlayOneShot(clips[pick]);
}

// Reads the motor without a check, because CheckFootstep gets here only after Grounded() has found
// one.
const std::vector<std::shared_ptr<pf::AudioClip>>& PlayerMove::FootstepsUnderfoot() {
    // Only a grounded motor steps: its floor lies within half its height (and a step) below its centre.
    const float reach = 0.5f * control->height + control->stepOffset;
    const FootstepSurface* surface = FootstepSurface::Below(transform().position(), reach, &object());
    lastFootstepSurface = surface ? surface->kind : std::string();
    return surface ? surface->soundFootsteps : soundFootsteps;
}

void PlayerMove::DescribeFields(pf::FieldTable<PlayerMove>& t) {
    t.Field("audioSourceFootstep", &PlayerMove::audioSourceFootstep);
    t.Field("soundFootsteps", &PlayerMove::soundFootsteps);
    t.Field("currentAirControl", &PlayerMove::currentAirControl);
    t.Field("joystick", &PlayerMove::joystick);
    t.Field("movementLocked", &PlayerMove::movementLocked);
}

}  // namespace rv

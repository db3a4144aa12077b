#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace pf {
class CharacterMotor;
}

namespace rv {

class LeftJoystick;

// Walks, runs, jumps and drops the player object with the character motor: a smoothed two-axis
// input, three fixed speeds, a jump impulse that decays linearly, an accelerating fall with a
// cap, air control that fades during a fall, and a footstep every 2 m: one of the clips of the
// FootstepSurface underfoot, or of soundFootsteps on floors without one. The player hub runs
// one step on every physics tick while the player is not busy.
class PlayerMove : public pf::Component {
public:
    static pf::Ref<PlayerMove> main;

    pf::Vec3 move{0.0f};                  // the last step's displacement; y is written by fall and jump
    pf::Ref<pf::CharacterMotor> control;  // taken from the player object on first tick
    pf::Ref<pf::AudioSource> audioSourceFootstep;
    std::vector<std::shared_ptr<pf::AudioClip>> soundFootsteps;
    float currentAirControl = 1.0f;
    pf::Vec3 lastFootstepLocation{0.0f};
    std::string lastFootstepSurface;      // the kind of floor the last footstep sounded on; "" for the default
    int movementTouch = -1;               // the joystick finger's pointer id, -1 when none
    pf::Vec2 input{0.0f};
    pf::Vec2 velocity{0.0f};              // the smoothed input
    float jumpForce = 0.0f;
    bool movementLocked = false;
    bool ignoreFirstFootstepUsed = false; // false right after a level load: the next footstep is silent
    float currentVelocity = 0.0f;         // horizontal step length x 200
    pf::Ref<LeftJoystick> joystick;
    float fallAccell = 0.0f;

    static constexpr float kWalkSpeed = 3.6f;
    static constexpr float kRunSpeed = 5.5f;
    static constexpr float kAdrenalineSpeed = 6.5f;
    static constexpr float kJumpImpulse = 6.5f;
    static constexpr float kJumpDecayPerSecond = 20.0f;
    static constexpr float kFallGrowthPerSecond = 15.0f;
    static constexpr float kFallCap = 30.0f;
    static constexpr float kFallPerStep = -0.025f;  // metres per step per unit of fallAccell
    static constexpr float kAirControlFade = 0.7f;
    static constexpr float kInputSmoothing = 20.0f;
    static constexpr float kFootstepDistance = 2.0f;
    static constexpr float kRunBlockDistance = 1.0f;
    static constexpr float kVelocityScale = 200.0f;

    void FixedUpdatePlayerMove();
    void Jump();
    void LockPlayer() { movementLocked = true; }
    void FreePlayer() { movementLocked = false; }
    // Drops the speed of a fall or jump under way (a player put back where they stand still).
    void StopFalling();
    bool IsRunning() const;
    // This step's horizontal displacement from the smoothed input.
    pf::Vec3 GetResolvedMoveVelocity() const;

    static void DescribeFields(pf::FieldTable<PlayerMove>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;

private:
    pf::Vec2 ReadInput() const;
    void MoveOnInput(float step);
    void Fall(float step);
    void ApplyJumpForce(float step);
    void CheckFootstep();
    const std::vector<std::shared_ptr<pf::AudioClip>>& FootstepsUnderfoot();
    bool Grounded() const;
    float Speed() const;
};

}  // namespace rv

#pragma once
#include <cstdint>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/nav/NavAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/ModelInstance.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sequence/Sequence.h"

namespace pf {
class Camera;
}

namespace rv {

// How fast the Ruveva walks (metres per second, before its speed multiplier): the first row that
// holds picks the speed. Double speed is the faster table, taken once the second vault key is in.
struct RuvevaSpeeds {
    float seesPlayer = 6.5f;
    float hunting = 3.6f;  // interest left above a second
    float patrolling = 1.6f;
    float seesPlayerDouble = 7.5f;
    float huntingDouble = 4.6f;
    float patrollingDouble = 3.0f;

    static void DescribeFields(pf::FieldTable<RuvevaSpeeds>& t);
};

// The creature of a level: it moves only while nobody looks at it. On each physics tick it asks
// whether the current camera (the player's, or the security camera on the tablet) sees it,
// whether it has a line of sight to the player and how interested it still is; from these it
// picks its speed, freezes or walks on, and heads for the player, the front of the closet the
// player hides in, or the next point of its patrol. Within 1.9 m it seizes the player, which
// always ends in the restart. It walks the level's navigation mesh with the agent on its object;
// its collider (tag "Monster") is how doors know it presses against them.
class Ruveva : public pf::Component {
public:
    pf::Ref<pf::NavAgent> agent;           // fetched on creation
    pf::Ref<pf::Animator> anim;            // "Velocity", "Walking", "FrozenByEffigy", "GrabPlayer"
    pf::Ref<pf::AudioSource> audioSource;  // its own voice and sounds
    std::shared_ptr<pf::AudioClip> soundGrabPlayer;
    float interestInPlayer = 0.0f;                            // seconds of interest left
    float playerShockFromRuveva = 0.0f;                       // read by the closet breathing
    bool canSeePlayer = false;                                // line of sight to the player this tick
    bool isBeenLookedAt = false;                              // the current camera sees it this tick
    bool doDoubleSpeed = false;                               // the faster speed table
    bool startFrozen = false;                                 // stands still until it first sees the player
    bool isGrabbingPlayer = false;                            // it has seized the player: final
    pf::Ref<pf::AudioSource> cameraDisturbance;               // noise heard while the tablet's camera sees it
    float overrideSpeed = 0.0f;                               // not 0: replaces the speed table, no freezing
    float speedMultiplier = 1.0f;                             // raised by the pages found
    bool isStill = false;                                     // frozen because it is looked at (or by an effigy)
    pf::Ref<pf::SceneObject> ruvevaCameraConnect;             // where the seized player's camera is pulled
    std::shared_ptr<pf::AudioClip> soundEffigyScream;         // on its own source
    std::shared_ptr<pf::AudioClip> soundEffigyScreamDistant;  // on the UI channel
    bool frozenByEffigy = false;
    pf::Ref<pf::SceneObject> effigyFx;       // shown while frozen by an effigy
    bool frozenFxPlaying = false;            // the flicker did its random half last tick
    pf::Ref<pf::MeshRenderer> baseRenderer;  // the body the flicker hides and shows
    pf::Ref<pf::ModelInstance> baseModel;    // a modelled body: the flicker hides all its parts too
    RuvevaSpeeds speeds;

    static constexpr float kEyeHeight = 2.25f;  // metres above its position
    static constexpr float kGrabDistance = 1.9f;
    static constexpr float kInterestOnSight = 17.0f;  // seconds
    static constexpr float kShockOnSight = 26.0f;
    static constexpr float kHuntingInterest = 1.0f;       // above this it hunts
    static constexpr float kClosetShieldInterest = 7.5f;  // at or below this a closet shields
    static constexpr float kSightRayLength = 1000.0f;
    static constexpr float kGrabHoldSeconds = 7.0f;  // seized, before the screen goes black
    static constexpr float kGrabFadeSeconds = 3.0f;  // black, before the restart

    // Called by the effigy powerup when it starts and ends.
    void StartEffigyFreeze();
    void EndEffigyFreeze();
    // The seizure: the player loses the controls and the HUD, the grab sequence runs to the restart.
    void GrabPlayer();

    // The steps of its physics tick.
    bool IsBeingObserved() const;
    bool CastToCamera() const;
    bool CastToPlayer() const;
    pf::Vec3 EyeHeight() const;
    void TrackTarget();
    void CheckGrabPlayer();
    void Still();
    void Chase();
    void FrozenFx();
    void StopFrozenFx();

    // Strictly inside the picture and in front of the camera: the edge itself is outside.
    static bool InViewport(const pf::Vec3& viewportPoint);
    // The speed of this tick's table row (canSeePlayer, interestInPlayer), before the multiplier.
    float SpeedTableEntry() const;
    // The agent speed the tick sets: 0 while a letter is read or it waits, else the override or
    // the table row, times the multiplier while the agent walks.
    float ChosenSpeed() const;
    // Sets the animator's "Walking" (the path controller's pauses use it too).
    void SetWalking(bool walking);
    // Whether switching it off is allowed: a Ruveva that seized the player is left alone.
    bool CanBeSwitchedOff() const { return !isGrabbingPlayer; }

    static void DescribeFields(pf::FieldTable<Ruveva>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
    void OnPhysicsTick() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // After the seizure: the hold, the fade to black, the achievement and the restart. It runs on
    // the player rig and touches only the managers, so nothing done to the Ruveva can end it.
    static pf::Sequence GrabSequenceTimed();
    pf::Camera* CurrentCamera() const;
    float SightDistance() const;
    // The sight ray from its eye ends on a "Player" collider; `layers` are the physics layers it
    // meets (only the look towards a viewing camera meets the security cameras' lenses).
    bool RayEndsOnPlayer(const pf::Vec3& target, std::uint32_t layers) const;
    void UpdateDisturbance();
    void UpdateInterest(float step);
    void ChooseDestination();
    void SetDestination(const pf::Vec3& target);
    void SetAnimatorBool(const char* name, bool value);

    bool animatorReset_ = false;  // switched on again: the animator starts from its defaults
};

}  // namespace rv

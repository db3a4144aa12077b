#pragma once
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vec.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/UiAction.h"
#include "story/Trigger.h"

namespace rv {

// The vault door: walking up to it starts the endgame. The heavy round door slides and turns
// open over 2.5 s, the HUD counts 90 s down, then the door closes over 4 s; a player still inside
// is hunted by the Ruveva at full speed. A lock volume outside ends the countdown early.
class TriggerOpenVault : public Trigger {
public:
    static constexpr float kOpenSeconds = 2.5f;
    static constexpr float kCloseSeconds = 4.0f;
    static constexpr int kCountdownSeconds = 90;
    static constexpr float kTurnDegreesPerSecond = 50.0f;
    static constexpr float kTrappedHuntSpeed = 100.0f;

    std::vector<pf::Ref<pf::SceneObject>> activateOnStart;  // the vault's contents and lights
    pf::Ref<pf::SceneObject> mainDoor;                      // local position 0 when closed
    pf::Vec3 targetPos{0.0f};                               // local position when open
    pf::AnimationCurve movementCurve;                       // easing over t in 0..1
    std::vector<pf::Ref<pf::SceneObject>> activateOnExit;   // switched on when the time runs out
    pf::Ref<pf::AudioSource> movementSound;                 // the rumble of each movement
    bool lockCalled = false;                                // the countdown was ended early
    // The accomplice's radio: a conversation as the door starts to open (only if he is not still
    // talking, so it never cuts off what he says about the keys), and a warning to a player still
    // inside the vault when the count shows `warningSecondsLeft`, which cuts in (-1: none).
    int openTalk = -1;
    int warningTalk = -1;
    int warningSecondsLeft = 30;

    void TriggerActivate() override;
    void Lock() { lockCalled = true; }
    // Opening, counting, closing or done (for the HUD and tests).
    enum class Phase { Idle, Opening, Counting, Closing, Done };
    Phase phase() const { return phase_; }

    static void DescribeFields(pf::FieldTable<TriggerOpenVault>& t);
    // What scene bindings (a button, a cutscene) may call: end the countdown, or spend the volume.
    static void DescribeActions(pf::ActionTable<TriggerOpenVault>& t);

private:
    pf::Sequence DoorSequenceFull();
    void MoveDoor(float t, const pf::Vec3& from, const pf::Vec3& to, float degreesPerSecond);
    void TrapPlayerInside();
    static void Say(int talk, bool cutIn);
    static bool PlayerInVault();
    static void SetAllActive(const std::vector<pf::Ref<pf::SceneObject>>& objects, bool active);

    Phase phase_ = Phase::Idle;
};

}  // namespace rv

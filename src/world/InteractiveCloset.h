#pragma once
#include <memory>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vec.h"
#include "platform/render/ParticleBurst.h"
#include "world/Interactive.h"

namespace rv {

// A wardrobe the player hides in. Tapping it plays its "closet" clip, takes the controls away,
// moves the player inside and glues the player camera to the closet's camera point; after 2.5 s
// the HUD shows the leave button. While the player is inside, the Ruveva walks to `ruvevaPos`
// instead of the player; if it seizes a hidden player the closet bursts open. A breathing sound
// inside rises with the player's shock.
class InteractiveCloset : public Interactive {
public:
    std::vector<pf::Ref<pf::SceneObject>> handObjects;  // the hands shown only inside
    pf::Ref<pf::Animation> anim;                        // clips "closet", "leave", "breakopen"
    pf::Ref<pf::SceneObject> playerPosEnter;
    pf::Ref<pf::SceneObject> playerPosExit;  // its rotation is the look given on leaving
    pf::Ref<pf::SceneObject> ruvevaPos;      // where the Ruveva walks while the player hides here
    std::shared_ptr<pf::AudioClip> soundOpen;
    std::shared_ptr<pf::AudioClip> soundClose;
    std::shared_ptr<pf::AudioClip> smashClip;
    pf::Ref<pf::ParticleBurst> smashFx;
    pf::Ref<pf::SceneObject> cameraTransform;         // the camera point inside
    bool isInUse = false;                             // the player is inside, until the leave ends
    std::shared_ptr<pf::AnimationClip> startingClip;  // the idle clip after leaving
    bool breakOpen = false;                           // burst open; never cleared
    pf::Ref<pf::AudioSource> breathingSource;         // looped by the scene; the closet sets its volume

    static constexpr const char* kEnterClip = "closet";
    static constexpr const char* kLeaveClip = "leave";
    static constexpr const char* kBreakClip = "breakopen";
    static constexpr float kClipFadeSeconds = 0.15f;
    static constexpr float kBreakFadeSeconds = 0.1f;
    static constexpr float kMoveInDelaySeconds = 1.0f;
    static constexpr float kButtonDelaySeconds = 1.5f;  // after the move in starts
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kLeaveSeconds = 1.52f;
    static constexpr float kCameraFollowRate = 15.0f;

    void Interact() override;
    void SetHands(bool setTo);
    // The player steps in: controls locked, colliders off, camera glued to the closet.
    void Enter();
    // The player steps out: the close sound, the leave button hidden, then the way out.
    void Leave();

    static void DescribeFields(pf::FieldTable<InteractiveCloset>& t);

protected:
    void OnPhysicsTick() override;
    void OnLateTick() override;

private:
    pf::Sequence WaitToEnableButton();
    pf::Sequence InterpPlayerPos(pf::Vec3 targ);
    pf::Sequence LeaveAnimated();
    void BurstOpen();
    void FollowClosetCamera();
    void SetPlayerCollidersEnabled(bool enabled);
    void CrossFade(const char* clip, float seconds);
};

}  // namespace rv

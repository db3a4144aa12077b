#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vec.h"
#include "world/Interactive.h"

namespace rv {

// A wardrobe the player hides in. While the player is inside, the Ruveva walks to `ruvevaPos`
// instead of the player; the HUD's leave button brings the player out again through Leave.
class InteractiveCloset : public Interactive {
public:
    std::vector<pf::Ref<pf::SceneObject>> handObjects;  // the hands shown only inside
    pf::Ref<pf::SceneObject> playerPosEnter;
    pf::Ref<pf::SceneObject> playerPosExit;   // its rotation is the look given on leaving
    pf::Ref<pf::SceneObject> ruvevaPos;
    std::shared_ptr<pf::AudioClip> soundOpen;
    std::shared_ptr<pf::AudioClip> soundClose;
    std::shared_ptr<pf::AudioClip> smashClip;
    pf::Ref<pf::SceneObject> cameraTransform;  // the camera point inside
    bool isInUse = false;
    bool breakOpen = false;
    pf::Ref<pf::AudioSource> breathingSource;

    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kLeaveSeconds = 1.52f;

    void SetHands(bool setTo);
    // The player steps out: the close sound, the leave button hidden, then the way out.
    void Leave();

    static void DescribeFields(pf::FieldTable<InteractiveCloset>& t);

private:
    pf::Sequence InterpPlayerPos(pf::Vec3 targ);
    pf::Sequence LeaveAnimated();
};

}  // namespace rv

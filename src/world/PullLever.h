#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"
#include "platform/sequence/Sequence.h"
#include "world/Interactive.h"

namespace rv {

class Trigger;

// A lever that swings between two poses over a quarter second and may fire a story volume's
// action at the tap (the fuse switch turns the house power on). It records nothing: after a
// load it stands as authored. A once-only lever stays in use after its pull. It has no tap icon
// and its audio source is set in the scene.
class PullLever : public Interactive {
public:
    static constexpr float kSwingRate = 4.0f;

    bool canOnlyBePulledOnce = false;
    std::shared_ptr<pf::AudioClip> openSound;
    std::shared_ptr<pf::AudioClip> closeSound;
    pf::Vec3 openAmount{0.0f};    // local Euler angles when pulled
    pf::Vec3 closedAmount{0.0f};  // taken on the first tick
    bool isOpen = false;
    pf::Ref<Trigger> activateOnUse;

    void Interact() override;
    void PlayInteractSound() override;

    static void DescribeFields(pf::FieldTable<PullLever>& t);

protected:
    void OnFirstTick() override;

private:
    pf::Sequence AnimateDoor();
};

}  // namespace rv

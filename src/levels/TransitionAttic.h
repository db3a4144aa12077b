#pragma once
#include "levels/TransitionEffect.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"

namespace rv {

// The attic hatch transition set: on top of the camera glide the hatch plays its "open" clip
// with its sound.
class TransitionAttic : public TransitionEffect {
public:
    static constexpr const char* kOpenClip = "open";
    static constexpr float kOpenFade = 0.2f;

    pf::Ref<pf::Animation> door;
    pf::Ref<pf::AudioSource> sourceToPlay;

    void ActivateEffect() override;

    static void DescribeFields(pf::FieldTable<TransitionAttic>& t);
};

}  // namespace rv

#pragma once
#include "platform/anim/AnimationCurve.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace rv {

// The brain icon beside the sanity value: it pulses along `curve`, faster and bigger as sanity
// falls, darkens its damage overlay with the loss and flashes whenever sanity changes (a gain
// to exactly 100 excepted).
class BrainBob : public pf::Component {
public:
    static constexpr float kBaseScale = 1.6f;
    static constexpr float kHitFadePerSecond = 3.0f;

    pf::AnimationCurve curve;
    bool brainDamagedGraphic = false;
    pf::Ref<pf::Image> alphaImageBrainDamage;
    pf::Ref<pf::Image> hitGraphic;
    float lastSanityValue = 100.0f;
    float t = 0.0f;
    float hitGraphicAlpha = 0.0f;

    void HitFx();

    static void DescribeFields(pf::FieldTable<BrainBob>& t);

protected:
    void OnPhysicsTick() override;
};

}  // namespace rv

#pragma once
#include "platform/anim/AnimationCurve.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// The small marker floating over an interactive or an item in reach: it always faces the main
// camera, grows with its distance from it so it reads the same size, and pulses along its curve.
class TapIcon : public pf::Component {
public:
    pf::AnimationCurve scaleAnimate;  // the pulse; its wrap mode decides the repetition
    float currentTime = 0.0f;         // seconds ticked; never reset

    static constexpr float kScalePerMetre = 0.0625f;
    static constexpr float kPulseScale = 0.5f;

    static void DescribeFields(pf::FieldTable<TapIcon>& t);

protected:
    void OnPhysicsTick() override;
};

}  // namespace rv

#include "world/TapIcon.h"

#include "core/Units.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace rv {

void TapIcon::OnPhysicsTick() {
    // With the security feed up there is no main camera to face: the icon waits.
    const pf::Camera* camera = pf::Camera::main();
    if (!camera) return;
    const pf::Vec3 eye = camera->transform().position();
    transform().LookAt(eye);
    currentTime += pf::Time::deltaTime();
    const float s =
        Distance(transform().position(), eye) * kScalePerMetre + scaleAnimate.Evaluate(currentTime) * kPulseScale;
    transform().SetLocalScale(pf::Vec3(s, s, s));
}

void TapIcon::DescribeFields(pf::FieldTable<TapIcon>& t) {
    t.Field("scaleAnimate", &TapIcon::scaleAnimate);
    t.Field("currentTime", &TapIcon::currentTime);
}

}  // namespace rv

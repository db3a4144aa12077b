#pragma once
#include "platform/data/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"

namespace rv {

// How far the player camera sees and how it clears its background, set by each level on its
// first tick. The default is a short view into a solid dark colour; a garden opens the view to
// the sky; a cave only changes the distance and keeps whatever clearing the last level left.
class CameraClip : public pf::Component {
public:
    pf::Ref<pf::Camera> cam;  // the camera on this object, taken on creation
    pf::Color clipColour{0.0f, 0.0f, 0.0f, 1.0f};
    float defaultClip = 20.0f;    // metres
    bool defaultUseSolid = true;  // kept for the scene data; the default always clears solid

    void SetDefault();
    void SetGardenOverride(float amount);
    void SetCaveOverride(float amount);

    static void DescribeFields(pf::FieldTable<CameraClip>& t);

protected:
    void OnCreate() override;
};

}  // namespace rv

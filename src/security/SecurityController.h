#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"

namespace rv {

// The level's security system: its cameras and the one whose view the tablet shows. Each level
// brings its own and the newest one takes the static field.
class SecurityController : public pf::Component {
public:
    static pf::Ref<SecurityController> main;

    pf::Ref<pf::Camera> usingCamera;  // the view of the camera in use on the tablet, or none

    pf::Camera* GetCurrentCamera() const { return usingCamera.get(); }

    static void DescribeFields(pf::FieldTable<SecurityController>&) {}

protected:
    void OnCreate() override;
};

}  // namespace rv

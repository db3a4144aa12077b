#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"

namespace rv {

// Lets the first-person hands lag behind the view: turning pushes them the other way and they
// ease back at five times the angle per second.
class HudWeaponSway : public pf::Component {
public:
    static constexpr float kPush = 20.0f;
    static constexpr float kEaseBack = 5.0f;

    float swayX = 0.0f;  // degrees
    float swayY = 0.0f;

    static void DescribeFields(pf::FieldTable<HudWeaponSway>&) {}

protected:
    void OnFrameTick() override;
};

}  // namespace rv

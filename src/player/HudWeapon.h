#pragma once
#include "platform/anim/Animator.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// Feeds the player's walking speed to the hands' animator ("WalkSpeed"), which sways them with
// each step.
class HudWeapon : public pf::Component {
public:
    static constexpr float kVelocityScale = 18.0f;

    pf::Ref<pf::Animator> anim;

    static void DescribeFields(pf::FieldTable<HudWeapon>& t);

protected:
    void OnFrameTick() override;
};

}  // namespace rv

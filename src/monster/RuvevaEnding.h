#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace rv {

// Shows a Ruveva figure once `timeToWait` seconds have passed, and keeps it shown.
class RuvevaEnding : public pf::Component {
public:
    float timeToWait = 0.0f;
    pf::Ref<pf::SceneObject> ruveva;

    static void DescribeFields(pf::FieldTable<RuvevaEnding>& t);

protected:
    void OnPhysicsTick() override;
};

}  // namespace rv

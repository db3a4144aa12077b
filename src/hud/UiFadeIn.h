#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace rv {

// An image that fades away after the scene starts: it keeps its authored colour until `fade`
// drops below 1 s, then goes from opaque black to clear as the last second runs out.
class UiFadeIn : public pf::Component {
public:
    pf::Ref<pf::Image> useImage;
    float fade = 1.5f;    // seconds left
    bool active = true;   // the fade still runs

    static void DescribeFields(pf::FieldTable<UiFadeIn>& t);

protected:
    void OnPhysicsTick() override;
};

}  // namespace rv

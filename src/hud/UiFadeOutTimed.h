#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

namespace rv {

// An element that fades away a while after it is switched on, then hides its object. The wait
// is game time (a paused game holds it); the fade itself runs in real time.
class UiFadeOutTimed : public pf::Component {
public:
    float fadeOutTime = 0.0f;  // seconds before the fade starts
    pf::Ref<pf::Image> element;

    static constexpr float kFadeSeconds = 2.5f;
    static constexpr float kHideAfter = 3.0f;

    pf::Sequence FadeAway();

    static void DescribeFields(pf::FieldTable<UiFadeOutTimed>& t);

protected:
    void OnEnable() override;
};

}  // namespace rv

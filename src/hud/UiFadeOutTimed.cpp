#include "hud/UiFadeOutTimed.h"

#include "platform/object/SceneObject.h"

namespace rv {

void UiFadeOutTimed::DescribeFields(pf::FieldTable<UiFadeOutTimed>& t) {
    t.Field("fadeOutTime", &UiFadeOutTimed::fadeOutTime);
    t.Field("element", &UiFadeOutTimed::element);
}

// Shown again, the element starts opaque rather than where its last fade left it.
void UiFadeOutTimed::OnEnable() {
    if (element) element->SetAlpha(1.0f);
    StartSequence(FadeAway());
}

pf::Sequence UiFadeOutTimed::FadeAway() {
    co_await pf::WaitSeconds{fadeOutTime};
    if (element) element->CrossFadeAlpha(0.0f, kFadeSeconds, true);
    co_await pf::WaitSeconds{kHideAfter};
    object().SetActive(false);
}

}  // namespace rv

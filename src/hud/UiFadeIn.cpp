/*
 * Counts `fade` down on the physics tick and uses the seconds left directly as the black image's
 * alpha.
 */
#include "hud/UiFadeIn.h"

#include "platform/time/Time.h"

namespace rv {

void UiFadeIn::DescribeFields(pf::FieldTable<UiFadeIn>& t) {
    t.Field("useImage", &UiFadeIn::useImage);
    t.Field("fade", &UiFadeIn::fade);
    t.Field("active", &UiFadeIn::active);
}

void UiFadeIn::OnPhysicsTick() {
    if (!active) return;
    fade -= pf::Time::fixedDeltaTime();
    if (fade < 1.0f && useImage) useImage->SetColor(pf::Color(0.0f, 0.0f, 0.0f, fade));
    // The last step can overshoot 0, so the alpha is set to exactly 0.
    if (fade <= 0.0f) {
        if (useImage) useImage->SetColor(pf::Color(0.0f, 0.0f, 0.0f, 0.0f));
        active = false;
    }
}

}  // namespace rv

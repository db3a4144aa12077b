/*
 * Turns the current sanity into the icon's overlay alpha and scale on each physics tick, then
 * fades the hit flash and restarts it when sanity has changed. Without a player or vitals
 * component the tick does nothing.
 */
#include "player/BrainBob.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerVitals.h"

namespace rv {

void BrainBob::OnPhysicsTick() {
    const PlayerController* hub = PlayerController::main.get();
    if (!hub || !hub->playerVitalsComponent) return;
    const float sanity = hub->playerVitalsComponent->currentSanity;
    const float a = sanity / 100.0f;
    const float step = pf::Time::deltaTime();
    if (brainDamagedGraphic && alphaImageBrainDamage)
        alphaImageBrainDamage->SetColor(pf::Color(1.0f, 1.0f, 1.0f, 1.0f - a));
    // The phase advances 0.2 per second at sanity 100 and 1.2 at sanity 0.
    t += (1.2f - a) * step;
    const float scale = (1.0f - a) + curve.Evaluate(t) + kBaseScale;
    transform().SetLocalScale(pf::Vec3(scale));
    // Without a hit graphic, lastSanityValue is not followed either.
    if (!hitGraphic) return;
    // A flash from alpha 1 is gone after a third of a second.
    hitGraphicAlpha -= kHitFadePerSecond * step;
    hitGraphic->SetColor(pf::Color(1.0f, 1.0f, 1.0f, hitGraphicAlpha));
    if (sanity != lastSanityValue) {
        lastSanityValue = sanity;
        if (sanity != 100.0f) HitFx();
    }
}

void BrainBob::HitFx() {
    hitGraphicAlpha = 1.0f;
    if (hitGraphic) hitGraphic->SetColor(pf::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void BrainBob::DescribeFields(pf::FieldTable<BrainBob>& t) {
    t.Field("curve", &BrainBob::curve);
    t.Field("brainDamagedGraphic", &BrainBob::brainDamagedGraphic);
    t.Field("alphaImageBrainDamage", &BrainBob::alphaImageBrainDamage);
    t.Field("hitGraphic", &BrainBob::hitGraphic);
    t.Field("lastSanityValue", &BrainBob::lastSanityValue);
}

}  // namespace rv

/*
 * Draws the frame through one of two materials, picked by the player's useDreamFx, and then gives
 * that material a new random strength for the next frame. The strength depends on whether the
 * level's Ruveva is looked at, and the reduce flashing setting caps it. Brightness goes to both
 * materials.
 */
#include "player/CameraRenderPostProcess.h"

#include <algorithm>

#include "hud/UiController.h"
#include "menus/GameSettings.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/math/Random.h"
#include "player/PlayerController.h"

namespace rv {

namespace {
// Without a settings object, flashing is not reduced.
bool ReduceFlashing() { return GameSettings::main && GameSettings::main->settingReduceFlashing; }

const Ruveva* LevelRuveva() { return AiController::ai ? AiController::ai->ruveva.get() : nullptr; }
}  // namespace

bool CameraRenderPostProcess::RuvevaLookedAt() {
    const Ruveva* ruveva = LevelRuveva();
    return ruveva && ruveva->isBeenLookedAt;
}

bool CameraRenderPostProcess::HorrorApplies() {
    const PlayerController* hub = PlayerController::main.get();
    if (!hub || !RuvevaLookedAt()) return false;
    // Not null here, since RuvevaLookedAt has just held.
    const Ruveva* ruveva = LevelRuveva();
    const bool tabletUp = UiController::ui && UiController::ui->securityUp;
    return !hub->beingGrabbedByRuveva && !tabletUp && !ruveva->frozenByEffigy && !hub->powerupProtectedBySanityProtect;
}

void CameraRenderPostProcess::OnRenderImage(pf::ImageEffectPass& pass) {
    pf::Random& random = pf::Random::Looks();
    const PlayerController* hub = PlayerController::main.get();
    if (hub && hub->useDreamFx) {
        pass.Blit(dreamMaterial.get());
        if (dreamMaterial) {
            // The roll comes first, so it is drawn on unseen frames too. While she is seen, a roll
            // of 20 gives no flash, and a roll of 45 draws a blend such as 0.7, which the default
            // cap cuts to 0.2.
            const bool calm = random.Range(0.0f, 100.0f) < kDreamCalmPercent || !RuvevaLookedAt();
            float blend = calm ? 0.0f : random.Range(0.0f, 1.0f);
            if (ReduceFlashing()) blend = std::min(blend, reducedFlashingBlendCap);
            dreamMaterial->SetFloat("_HorrorBlend", blend);
        }
    } else {
        pass.Blit(horrorMaterial.get());
        if (horrorMaterial && hub) {
            float bulge = HorrorApplies() ? random.Range(0.0f, kMaxBulge) : 0.0f;
            if (ReduceFlashing()) bulge = std::min(bulge, reducedFlashingBulgeCap);
            horrorMaterial->SetFloat("_BulgeAmount", bulge);
        }
    }
    if (!GameSettings::main) return;
    const float gamma = GameSettings::main->settingBrightness;
    // The material not in use gets the gamma too, so a switch between the two looks keeps the
    // brightness.
    if (horrorMaterial) horrorMaterial->SetFloat("_Gamma", gamma);
    if (dreamMaterial) dreamMaterial->SetFloat("_Gamma", gamma);
}

float CameraRenderPostProcess::BulgeAmount() const {
    return horrorMaterial ? horrorMaterial->GetFloat("_BulgeAmount") : 0.0f;
}
float CameraRenderPostProcess::HorrorBlend() const {
    return dreamMaterial ? dreamMaterial->GetFloat("_HorrorBlend") : 0.0f;
}

void CameraRenderPostProcess::DescribeFields(pf::FieldTable<CameraRenderPostProcess>& t) {
    t.Field("horrorMaterial", &CameraRenderPostProcess::horrorMaterial);
    t.Field("dreamMaterial", &CameraRenderPostProcess::dreamMaterial);
    t.Field("reducedFlashingBulgeCap", &CameraRenderPostProcess::reducedFlashingBulgeCap);
    t.Field("reducedFlashingBlendCap", &CameraRenderPostProcess::reducedFlashingBlendCap);
}

}  // namespace rv

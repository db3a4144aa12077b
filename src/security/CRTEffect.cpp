/*
 * Draws the camera picture through the material and sets that material's brightness and
 * interference on each render.
 */
#include "security/CRTEffect.h"

#include "menus/GameSettings.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"

namespace rv {

void CRTEffect::OnRenderImage(pf::ImageEffectPass& pass) {
    pass.Blit(material.get());
    if (!material) return;
    if (GameSettings::main) material->SetFloat("_Gamma", GameSettings::main->settingBrightness);
    float blend = flickerAmount;
    // An AiController overrides flickerAmount, even with no Ruveva. A roll of 25 gives 0; a roll
    // of 60 gives a random strength, but only while the Ruveva is looked at.
    if (AiController::ai) {
        pf::Random& random = pf::Random::Looks();
        const float roll = random.Range(0.0f, 100.0f);
        const Ruveva* ruveva = AiController::ai->ruveva.get();
        blend = roll < 30.0f || !ruveva || !ruveva->isBeenLookedAt ? 0.0f : random.Range(0.0f, 1.0f);
    }
    material->SetFloat("_HorrorBlend", blend);
}

void CRTEffect::DescribeFields(pf::FieldTable<CRTEffect>& t) {
    t.Inherit<pf::ImageEffect>();
    t.Field("flickerAmount", &CRTEffect::flickerAmount);
}

}  // namespace rv

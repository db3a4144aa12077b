#pragma once
#include <memory>

#include "platform/data/FieldTable.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Material.h"

namespace rv {

// The player camera's look: every frame is drawn through the horror material, or the dream
// material in dream levels. While the Ruveva is looked at the horror bulge takes a new random
// swell every frame (not while seized, with the tablet up, the Ruveva frozen or sanity
// protected); in dreams the picture flashes blood red on most frames. Both take the brightness
// setting as their gamma. With the "reduce flashing" setting both are capped.
class CameraRenderPostProcess : public pf::ImageEffect {
public:
    static constexpr float kMaxBulge = 0.6f;
    static constexpr float kDreamCalmPercent = 30.0f;  // frames without the red flash while seen

    std::shared_ptr<pf::Material> horrorMaterial;
    std::shared_ptr<pf::Material> dreamMaterial;
    float reducedFlashingBulgeCap = 0.15f;  // the most either swings with "reduce flashing" on
    float reducedFlashingBlendCap = 0.2f;

    void OnRenderImage(pf::ImageEffectPass& pass) override;
    // The values the next frame shows (exposed for the HUD trace and tests).
    float BulgeAmount() const;
    float HorrorBlend() const;

    static void DescribeFields(pf::FieldTable<CameraRenderPostProcess>& t);

private:
    // The horror swell, 0 unless the Ruveva is seen and none of the exceptions holds.
    static bool HorrorApplies();
    static bool RuvevaLookedAt();
};

}  // namespace rv

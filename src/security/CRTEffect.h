#pragma once
#include "platform/data/FieldTable.h"
#include "platform/render/ImageEffect.h"

namespace rv {

// A camera's picture drawn as an old screen: the security feed and the title screen. Each frame
// it copies the picture through its material, passes the brightness setting as "_Gamma" and sets
// the interference "_HorrorBlend": in a level with a Ruveva, now and then while it is watched;
// elsewhere `flickerAmount`, which the title screen drives.
class CRTEffect : public pf::ImageEffect {
public:
    float flickerAmount = 0.0f;  // 0..1

    void OnRenderImage(pf::ImageEffectPass& pass) override;

    static void DescribeFields(pf::FieldTable<CRTEffect>& t);
};

}  // namespace rv

/*
 * Supplies the default effect: a single Blit through the material, or a plain copy without one.
 */
#include "platform/render/ImageEffect.h"

namespace pf {

void ImageEffect::OnRenderImage(ImageEffectPass& pass) { pass.Blit(material.get()); }

void ImageEffect::DescribeFields(FieldTable<ImageEffect>& t) { t.Field("material", &ImageEffect::material); }

}  // namespace pf

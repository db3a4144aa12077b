/*
 * Flips isOn on a tap and has ShowState push it to both light and shade; OnFirstTick replaces the
 * base set-up, so the base's component lookups and PostStart don't run here.
 */
#include "world/HangingLight.h"

namespace rv {

void HangingLight::OnFirstTick() {
    // Read before ShowState can put offMaterial on the shade, or the lit material would be lost.
    if (baseRenderer) onMaterial = baseRenderer->sharedMaterial();
    if (!isOn) ShowState();
}

void HangingLight::Interact() {
    Interactive::Interact();
    isOn = !isOn;
    ShowState();
    SetInteractiveReady();
}

void HangingLight::ShowState() {
    if (lightSource) lightSource->SetOn(isOn);
    if (baseRenderer) {
        const auto& material = isOn ? onMaterial : offMaterial;
        if (material) baseRenderer->SetSharedMaterial(material);
    }
}

void HangingLight::DescribeFields(pf::FieldTable<HangingLight>& t) {
    t.Inherit<Interactive>();
    t.Field("lightSource", &HangingLight::lightSource);
    t.Field("isOn", &HangingLight::isOn);
    t.Field("onMaterial", &HangingLight::onMaterial);
    t.Field("offMaterial", &HangingLight::offMaterial);
    t.Field("baseRenderer", &HangingLight::baseRenderer);
}

}  // namespace rv

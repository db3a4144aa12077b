#pragma once
#include <memory>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "world/Interactive.h"

namespace rv {

// A lamp switched on and off by tapping; its light and its shade's material always agree. It
// records nothing and has no tap icon. A lamp authored off is put out on its first tick.
class HangingLight : public Interactive {
public:
    pf::Ref<pf::Light> lightSource;
    bool isOn = true;
    std::shared_ptr<pf::Material> onMaterial;   // taken from the shade on the first tick
    std::shared_ptr<pf::Material> offMaterial;
    pf::Ref<pf::MeshRenderer> baseRenderer;     // the shade

    void Interact() override;

    static void DescribeFields(pf::FieldTable<HangingLight>& t);

protected:
    void OnFirstTick() override;

private:
    void ShowState();
};

}  // namespace rv

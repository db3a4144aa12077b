#pragma once
#include "platform/object/Component.h"
#include "platform/render/RenderSettings.h"

namespace pf {

// A scene's fog, ambient light and sky, authored once per level; applied when it is enabled.
class SceneLighting : public Component {
public:
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.05f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 30.0f;
    Color ambientLight{0.2f, 0.2f, 0.22f, 1.0f};
    Color skyColor{0.35f, 0.45f, 0.6f, 1.0f};
    Color horizonColor{0.7f, 0.72f, 0.75f, 1.0f};
    Color groundColor{0.2f, 0.19f, 0.18f, 1.0f};

    void Apply() const;
    static void DescribeFields(FieldTable<SceneLighting>& t);

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace pf

/*
 * Lists enabled lights in the RenderRegistry, where DrawListBuilder finds them, and works out
 * their reach and strength.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace pf {

void Light::OnEnable() { RenderRegistry::Get().lights.Add(this); }
void Light::OnDisable() { RenderRegistry::Get().lights.Remove(this); }

float Light::InfluenceAt(const Vec3& point) const {
    if (type == LightType::Directional) return intensity * 4.0f;  // directional lights come first
    const float d = glm::length(point - transform().position());
    // Intensity 2 and range 10 at 5 m give t = 0.5 and a result of 0.5. The floor on range
    // prevents division by zero.
    const float t = std::clamp(1.0f - d / std::max(range, 1e-3f), 0.0f, 1.0f);
    return intensity * t * t;
}

bool Light::Reaches(const Bounds& box) const {
    if (type == LightType::Directional) return true;
    // Compares squares to save a root. The spot cone is ignored.
    return box.SqrDistance(transform().position()) < range * range;
}

void Light::DescribeFields(FieldTable<Light>& t) {
    t.Field("lightType", &Light::type);  // "type" names the component in scene files
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("range", &Light::range);
    t.Field("spotAngle", &Light::spotAngle);
}

}  // namespace pf

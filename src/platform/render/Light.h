#pragma once
#include <array>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/render/Bounds.h"

namespace pf {

enum class LightType { Directional, Point, Spot };
inline std::array<EnumEntry<LightType>, 3> EnumEntries(LightType) {
    return {{{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}}};
}

// A light at its object's transform; spot and directional lights shine along +Z. Switching the
// component off (SetEnabled(false)) puts the light out. Point and spot light fades to nothing at
// `range` metres. Each surface takes the four lights that reach it most. Scene files author the
// kind as "lightType" ("type" names the component there).
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 45.0f;  // full cone, degrees

    bool on() const { return enabled(); }
    void SetOn(bool on) { SetEnabled(on); }

    // How strongly it lights a point (intensity with the distance fall-off; spot cone ignored).
    float InfluenceAt(const Vec3& point) const;
    // Whether it can reach anything inside the box.
    bool Reaches(const Bounds& box) const;

    static void DescribeFields(FieldTable<Light>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pf

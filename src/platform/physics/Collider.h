#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/physics/ColliderLayer.h"
#include "platform/physics/ColliderShape.h"

namespace pf {

class PhysicsWorld;
struct ColliderBody;

// What a solid collider means to the navigation mesh: part of the level the mesh is baked from
// (floors, walls, furniture), an obstacle that is solid to agents where it stands at the moment
// (a door: it blocks while closed and lets agents through once swung aside), or nothing.
enum class NavRole { Static, Obstacle, Ignore };
inline std::array<EnumEntry<NavRole>, 3> EnumEntries(NavRole) {
    return {{{"Static", NavRole::Static}, {"Obstacle", NavRole::Obstacle}, {"Ignore", NavRole::Ignore}}};
}

// A collision shape attached to a scene object. It joins the physics world while enabled and
// active, and follows its object's position, rotation and scale (static, moved by code, or moved
// by an agent or motor). A trigger volume reports enter and exit instead of being solid; ray
// casts and motors pass through it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0.0f};  // offset of the shape in the object's space
    NavRole navRole = NavRole::Static;
    ColliderLayer layer = ColliderLayer::Default;

    static void DescribeFields(FieldTable<Collider>& t);

    // The shape in the object's space, before scale.
    virtual ColliderShape Shape() const = 0;

    // Whether a world-space point lies strictly inside the shape where it stands now.
    bool ContainsPoint(const Vec3& worldPoint) const;
    bool inPhysicsWorld() const { return world_ != nullptr; }
    std::uint64_t serial() const { return serial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsBackend;

    std::unique_ptr<ColliderBody> body_;
    PhysicsWorld* world_ = nullptr;
    std::uint64_t serial_;
    bool warnedNoWorld_ = false;
};

}  // namespace pf

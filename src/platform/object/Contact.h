#pragma once
#include "platform/math/Vec.h"
#include "platform/object/Ref.h"

namespace pf {

class SceneObject;
class Component;

// What a trigger or collision callback learns about the other side of the contact.
struct Contact {
    Ref<SceneObject> otherObject;   // the object carrying the other collider
    Ref<Component> otherCollider;   // the other collider component
    Vec3 point{0.0f};               // a contact point in world space (trigger volumes: the other's position)
};

}  // namespace pf

/*
 * Puts the collider types and the character motor into the component registry, one macro call
 * each; a further type needs its header and its own line here.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace pf {

void RegisterPhysicsComponents() {
    PF_REGISTER_COMPONENT(BoxCollider);
    PF_REGISTER_COMPONENT(SphereCollider);
    PF_REGISTER_COMPONENT(CapsuleCollider);
    PF_REGISTER_COMPONENT(MeshCollider);
    PF_REGISTER_COMPONENT(CharacterMotor);
}

}  // namespace pf

#pragma once

namespace pf {

// Registers the physics component types with the component registry, so scenes can author
// them: "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "CharacterMotor".
void RegisterPhysicsComponents();

}  // namespace pf

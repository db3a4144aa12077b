#pragma once

namespace pf {

// Registers the navigation component types with the component registry, so scenes can author
// them: "NavAgent", "NavMeshSettings".
void RegisterNavComponents();

}  // namespace pf

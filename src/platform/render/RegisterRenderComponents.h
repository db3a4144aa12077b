#pragma once

namespace pf {

// Registers the render components under their type names for scene files: "Camera",
// "MeshRenderer", "Light", "ParticleBurst", "ImageEffect", "SceneLighting". Idempotent.
void RegisterRenderComponents();

}  // namespace pf

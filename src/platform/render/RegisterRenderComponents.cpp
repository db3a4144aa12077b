#include "platform/render/RegisterRenderComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SceneLighting.h"

namespace pf {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<ParticleBurst>("ParticleBurst");
    ComponentRegistry::Register<ImageEffect>("ImageEffect");
    ComponentRegistry::Register<SceneLighting>("SceneLighting");
}

}  // namespace pf

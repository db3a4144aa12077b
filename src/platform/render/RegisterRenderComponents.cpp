/*
 * Enters the render component types in the component registry, one macro line each. A component
 * type added to this module needs its own line here before a scene file can name it.
 */
#include "platform/render/RegisterRenderComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelInstance.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SceneLighting.h"

namespace pf {

void RegisterRenderComponents() {
    PF_REGISTER_COMPONENT(Camera);
    PF_REGISTER_COMPONENT(MeshRenderer);
    PF_REGISTER_COMPONENT(ModelInstance);
    PF_REGISTER_COMPONENT(Light);
    PF_REGISTER_COMPONENT(ParticleBurst);
    PF_REGISTER_COMPONENT(ImageEffect);
    PF_REGISTER_COMPONENT(SceneLighting);
}

}  // namespace pf

#pragma once
#include <string>

#include "platform/math/Vec.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/Screenshot.h"

namespace pf::test {

using Picture = rvtest::Screenshot;

// Opens the GL renderer in a hidden window (the offscreen SDL driver when there is no display).
// Skips the calling test when no GL 3.3 can be had here.
RenderSystem* OpenGl(Runtime& rt, int width = 320, int height = 180);
// Writes a screenshot to a temporary file and reads it back.
Picture Grab(RenderSystem& rs);

MeshRenderer& AddSolid(Runtime& rt, const std::string& mesh, const Vec3& position, const Vec3& scale,
                       std::shared_ptr<Material> material, const std::string& name = "Solid");
std::shared_ptr<Material> Unlit(const Color& c);
std::shared_ptr<Material> Lit(const Color& c);
Camera& AddCamera(Runtime& rt, const Vec3& position, const Vec3& euler, const Color& background);

bool Near(const Color& got, const Color& want, float tolerance = 0.08f);
std::string Describe(const Color& c);

}  // namespace pf::test

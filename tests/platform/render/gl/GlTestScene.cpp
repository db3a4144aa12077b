/*
 * Builds the scenes that the GL tests draw and compares the colours that come back. A test opens
 * the renderer on its Runtime first, then adds a camera and solids, runs a frame and grabs the
 * picture. The objects belong to the runtime's world, so the returned references are good only as
 * long as that world keeps them.
 */
#include "GlTestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/MeshBuilder.h"
#include "platform/render/gl/GlRenderSystem.h"

namespace pf::test {

RenderSystem* OpenGl(Runtime& rt, int width, int height) {
    // A driver or display that is already set is respected. The variable stays set for the rest of
    // the process, so later calls take the same driver.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    std::string error;
    RenderSystem* rs = AddGlRenderSystem(rt, options, error);
    // Marks the test as failed but does not leave it; the caller gets null and has to stop by
    // itself, as with ASSERT_TRUE(rs).
    if (!rs) ADD_FAILURE() << "No GL renderer: " << error;
    return rs;
}

Picture Grab(RenderSystem& rs) { return Picture::Of(rs, "pf-render-shot"); }

MeshRenderer& AddSolid(Runtime& rt, const std::string& mesh, const Vec3& position, const Vec3& scale,
                       std::shared_ptr<Material> material, const std::string& name) {
    SceneObject& o = rt.world().CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = MeshBuilder::Named(mesh);
    r.materials = {std::move(material)};
    return r;
}

std::shared_ptr<Material> Unlit(const Color& c) {
    auto m = std::make_shared<Material>("unlit");
    m->SetColor("_Color", c);
    return m;
}

std::shared_ptr<Material> Lit(const Color& c) {
    auto m = std::make_shared<Material>("lit");
    m->SetColor("_Color", c);
    return m;
}

Camera& AddCamera(Runtime& rt, const Vec3& position, const Vec3& euler, const Color& background) {
    SceneObject& o = rt.world().CreateObject("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    auto& cam = o.AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = background;
    return cam;
}

bool Near(const Color& got, const Color& want, float tolerance) {
    // Alpha is not compared, and a difference equal to the tolerance still passes.
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

std::string Describe(const Color& c) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.3f, %.3f, %.3f)", c.r, c.g, c.b);
    return text;
}

}  // namespace pf::test

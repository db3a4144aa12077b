#include "GlTestScene.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/render/MeshBuilder.h"
#include "platform/render/gl/GlRenderSystem.h"

namespace pf::test {

Color Picture::At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

Color Picture::Around(int x, int y, int r) const {
    Color sum(0.0f);
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx, ++n) sum += At(x + dx, y + dy);
    return sum / static_cast<float>(n);
}

double Picture::Luminance() const {
    double sum = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) sum += 0.299 * rgba[i] + 0.587 * rgba[i + 1] + 0.114 * rgba[i + 2];
    return sum / (static_cast<double>(width) * height * 255.0);
}

int Picture::DistinctColours() const {
    std::set<int> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) seen.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | rgba[i + 2] >> 4);
    return static_cast<int>(seen.size());
}

RenderSystem* OpenGl(Runtime& rt, int width, int height) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    std::string error;
    RenderSystem* rs = AddGlRenderSystem(rt, options, error);
    if (!rs) ADD_FAILURE() << "No GL renderer: " << error;
    return rs;
}

Picture Grab(RenderSystem& rs) {
    static int counter = 0;
    const auto path = std::filesystem::temp_directory_path() /
                      ("pf-render-shot-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".png");
    Picture p;
    if (!rs.SaveScreenshot(path.string())) {
        ADD_FAILURE() << "no screenshot";
        return p;
    }
    int n = 0;
    stbi_uc* data = stbi_load(path.string().c_str(), &p.width, &p.height, &n, 4);
    if (!data) {
        ADD_FAILURE() << "unreadable screenshot";
        return p;
    }
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    if (!std::getenv("PF_KEEP_SHOTS")) std::filesystem::remove(path);
    else std::printf("screenshot: %s\n", path.string().c_str());
    return p;
}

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
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

std::string Describe(const Color& c) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.3f, %.3f, %.3f)", c.r, c.g, c.b);
    return text;
}

}  // namespace pf::test

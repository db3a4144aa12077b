// Renders the picture-check room and writes it as a PNG, with a list of the pixels whose colour
// is known (FILE.expect: "x y r g b tolerance what", x and y from the top-left of the picture).
//   render_screenshot_scene OUT.png [--frames N]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlRenderSystem.h"

namespace {

// The HUD rectangles and the expected pixels are both worked out from this size, so they move
// together when it changes.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

std::shared_ptr<pf::Material> Textured(pf::Runtime& rt, const char* texture, float tiling) {
    auto m = std::make_shared<pf::Material>("lit");
    m->SetTexture("_MainTex", rt.assets().Load<pf::Texture>(texture));
    m->SetFloat("_WorldTiling", tiling);
    return m;
}

std::shared_ptr<pf::Material> Flat(const pf::Color& c) {
    auto m = std::make_shared<pf::Material>("unlit");
    m->SetColor("_Color", c);
    return m;
}

// The mesh name also names the object. The world holds the object and its renderer, so the
// reference returned may be ignored, as the calls below do.
pf::MeshRenderer& Solid(pf::Runtime& rt, const char* mesh, pf::Vec3 at, pf::Vec3 scale, std::shared_ptr<pf::Material> m,
                        bool isStatic = false) {
    pf::SceneObject& o = rt.world().CreateObject(mesh);
    o.transform().SetPosition(at);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<pf::MeshRenderer>();
    r.mesh = rt.assets().Load<pf::Mesh>(mesh);
    r.materials = {std::move(m)};
    r.SetStatic(isStatic);
    return r;
}

// Position, angles, colour and range vary by light, while the intensity is the same 1.3 for all
// three.
void AddLight(pf::Runtime& rt, pf::LightType type, pf::Vec3 at, pf::Vec3 euler, pf::Color color, float range) {
    pf::SceneObject& o = rt.world().CreateObject("Light");
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles(euler);
    auto& l = o.AddComponent<pf::Light>();
    l.type = type;
    l.color = color;
    l.range = range;
    l.intensity = 1.3f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--frames N]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    int frames = 3;
    // The option counts only straight after the output name. Text that is no number becomes 0
    // through atoi, and max lifts 0 or a negative count to 1, so at least one frame is drawn
    // before the picture is saved.
    if (argc >= 4 && std::string(argv[2]) == "--frames") frames = std::max(1, std::atoi(argv[3]));

    pf::Runtime rt;
    pf::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    options.vsync = false;
    std::string error;
    pf::RenderSystem* rs = pf::AddGlRenderSystem(rt, options, error);
    // A null render system ends the run with 1 and prints the error text filled in by the call;
    // wrong usage ends it with 2.
    if (!rs) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    // A room with wood floor, wallpaper and stone walls, open to the sky at the top of the view.
    Solid(rt, "box", {0, -0.1f, 4}, {8, 0.2f, 12}, Textured(rt, "gen/wood", 0.5f), true);
    Solid(rt, "box", {0, 1.5f, 8}, {8, 3, 0.2f}, Textured(rt, "gen/wallpaper", 0.5f), true);
    Solid(rt, "box", {-4, 1.5f, 4}, {0.2f, 3, 12}, Textured(rt, "gen/stone", 0.5f), true);
    Solid(rt, "box", {4, 1.5f, 4}, {0.2f, 3, 12}, Textured(rt, "gen/stone", 0.5f), true);
    AddLight(rt, pf::LightType::Point, {-2, 2.5f, 3}, {0, 0, 0}, {1, 0.85f, 0.6f, 1}, 7);
    AddLight(rt, pf::LightType::Point, {2, 2.5f, 6}, {0, 0, 0}, {0.7f, 0.8f, 1, 1}, 7);
    AddLight(rt, pf::LightType::Spot, {0, 2.8f, 1}, {60, 0, 0}, {1, 1, 1, 1}, 9);
    // These settings are static and belong to no object, so they hold for the whole picture,
    // whichever light or solid is added.
    pf::RenderSettings::fog = true;
    pf::RenderSettings::fogColor = {0.12f, 0.12f, 0.14f, 1};
    pf::RenderSettings::fogDensity = 0.04f;
    pf::RenderSettings::ambientLight = {0.15f, 0.15f, 0.17f, 1};

    // Plain-coloured markers (unlit, so their colour is known exactly).
    Solid(rt, "box", {0, 1.4f, 5}, {0.8f, 0.8f, 0.8f}, Flat({1, 0, 0, 1}));
    Solid(rt, "sphere", {-1.6f, 1.2f, 5}, {0.8f, 0.8f, 0.8f}, Flat({0, 1, 0, 1}));
    Solid(rt, "cylinder", {1.6f, 1.2f, 5}, {0.6f, 0.4f, 0.6f}, Flat({0, 0.3f, 1, 1}));

    pf::SceneObject& eye = rt.world().CreateObject("Eye");
    eye.SetTag("MainCamera");
    // The eye stands at z -1.5, level with the middle of the walls, and the three markers share z
    // 5, so they lie 6.5 units further along z.
    eye.transform().SetPosition({0, 1.5f, -1.5f});
    auto& cam = eye.AddComponent<pf::Camera>();
    cam.clearFlags = pf::CameraClearFlags::Skybox;
    auto& horror = eye.AddComponent<pf::ImageEffect>();
    horror.material = std::make_shared<pf::Material>("horror");

    // A HUD: a white panel bottom-left and a yellow square top-right.
    rs->AddOverlay([](pf::OverlayPainter& p) {
        // The painter's y counts up from the bottom edge. This panel covers x 16 to 96 and y 16 to
        // 56, and the yellow square x 584 to 624 and y 304 to 344.
        p.DrawRect({16, 16}, {96, 56}, nullptr, {1, 1, 1, 1});
        p.DrawRect({kWidth - 56.0f, kHeight - 56.0f}, {kWidth - 16.0f, kHeight - 16.0f}, nullptr, {1, 0.9f, 0, 1});
    });

    // Solids, lights, camera and overlay must all be in place by now, as the picture saved next
    // shows what these frames drew.
    for (int i = 0; i < frames; ++i) rt.Frame(1.0 / 60.0);
    // If the picture cannot be saved the program ends here, before it writes a list of expected
    // pixels.
    if (!rs->SaveScreenshot(out)) return 1;

    std::ofstream expect(out + ".expect");
    // Projects a marker's centre through the same camera that drew it, then turns the height
    // round, as the list counts rows from the top: a screen y of 180 becomes row 360 - 1 - 180 =
    // 179. The 0.15 leaves more room than the 0.02 of the HUD points.
    auto marker = [&](pf::Vec3 world, const char* rgb, const char* what) {
        const pf::Vec3 s = cam.WorldToScreenPoint(world);
        expect << static_cast<int>(s.x) << ' ' << kHeight - 1 - static_cast<int>(s.y) << ' ' << rgb << " 0.15 " << what << '\n';
    };
    marker({0, 1.4f, 5}, "1 0 0", "red box");
    marker({-1.6f, 1.2f, 5}, "0 1 0", "green sphere");
    marker({1.6f, 1.2f, 5}, "0 0.3 1", "blue cylinder");
    // The middle of the white panel, x (16 + 96) / 2 = 56 and y 36 from the bottom, which is 360 -
    // 36 = 324 from the top.
    expect << "56 " << kHeight - 36 << " 1 1 1 0.02 white HUD panel\n";
    // The middle of the yellow square: x 640 - 36 = 604, and 36 rows down, as the square spans 16
    // to 56 from the top.
    expect << kWidth - 36 << " 36 1 0.9 0 0.02 yellow HUD square\n";
    std::printf("wrote %s (%s)\n", out.c_str(), rs->headless() ? "headless" : "GL");
    return 0;
}

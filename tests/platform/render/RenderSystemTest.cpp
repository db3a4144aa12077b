/*
 * Runs the render system without a window and judges it by its statistics, by callbacks and by
 * component state instead of pixels. Each test builds a Runtime, adds a headless RenderSystem to
 * it and steps frames of 1/60 s. One test follows image effects and overlays through a frame, one
 * follows a particle burst through scaled time, and one loads a scene from JSON and checks that
 * its fields arrive in the components and in RenderSettings.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SceneLighting.h"

namespace pf {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A game-side effect in the way the player camera's post-process works: it picks the material
// and sets a property after drawing, every frame.
class CountingEffect : public ImageEffect {
public:
    int frames = 0;
    void OnRenderImage(ImageEffectPass& pass) override {
        // The base call does the drawing, so it has to come before the lastMaterial() check, which
        // compares against what was just drawn with.
        ImageEffect::OnRenderImage(pass);
        // Counted before the property is set, so the first frame writes 0.1 and the third 0.3, the
        // value the test reads back.
        ++frames;
        if (material) material->SetFloat("_BulgeAmount", 0.1f * frames);
        EXPECT_EQ(pass.lastMaterial(), material.get());
    }
};

TEST(RenderSystemTest, headless_frames_run_image_effects_and_overlays_in_order) {
    Runtime rt;
    RenderSystem& rs = RenderSystem::AddHeadless(rt, IVec2(640, 360));
    SceneObject& eye = rt.world().CreateObject("Eye");
    eye.AddComponent<Camera>();
    auto& effect = eye.AddComponent<CountingEffect>();
    effect.material = std::make_shared<Material>("horror");
    std::vector<int> order;
    rs.AddOverlay([&](OverlayPainter& p) {
        order.push_back(2);
        EXPECT_EQ(p.screenSize(), IVec2(640, 360));
        for (int i = 0; i < 30; ++i) p.DrawRect(Vec2(i * 10, 0), Vec2(i * 10 + 8, 8), nullptr, Color(1));
    }, 10);
    // Added second but run first: the lower order number, -5 against 10, decides, whatever the
    // order of the calls. The returned id is what RemoveOverlay takes later.
    const int early = rs.AddOverlay([&](OverlayPainter&) { order.push_back(1); }, -5);

    rt.RunFrames(3, kFrame);
    EXPECT_EQ(effect.frames, 3);
    EXPECT_NEAR(effect.material->GetFloat("_BulgeAmount"), 0.3f, 1e-6f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2}));
    // The statistics cover the last frame alone. Three frames have drawn 90 rectangles and run
    // three effect passes, yet the counts are 30 and 1.
    EXPECT_EQ(rs.stats().cameras, 1);
    EXPECT_EQ(rs.stats().effectPasses, 1);
    EXPECT_EQ(rs.stats().overlayQuads, 30);

    rs.RemoveOverlay(early);
    effect.SetEnabled(false);
    eye.GetComponent<Camera>()->SetEnabled(false);
    order.clear();
    rt.Frame(kFrame);
    EXPECT_EQ(effect.frames, 3);
    EXPECT_EQ(rs.stats().cameras, 0);
    // Overlays do not depend on a camera: with none enabled, the remaining one still runs.
    EXPECT_EQ(order, (std::vector<int>{2}));

    LogCapture cap;
    EXPECT_FALSE(rs.SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(cap.ContainsError("headless"));
}

TEST(RenderSystemTest, particles_burst_fly_and_fade_in_scaled_time) {
    Runtime rt;
    RenderSystem::AddHeadless(rt);
    SceneObject& o = rt.world().CreateObject("Dust");
    o.transform().SetPosition(Vec3(0, 2, 0));
    auto& burst = o.AddComponent<ParticleBurst>();
    burst.count = 12;
    burst.lifetime = 0.5f;
    burst.gravity = 9.81f;
    // With no starting speed, gravity alone moves the particles, so the height check below can
    // only see them fall.
    burst.speed = 0.0f;
    burst.Play();
    EXPECT_EQ(burst.aliveCount(), 12);
    rt.RunFrames(15, kFrame);  // a quarter second
    ASSERT_EQ(burst.aliveCount(), 12);
    EXPECT_LT(burst.particles()[0].position.y, 2.0f);
    // 15 frames are 0.25 s, half of the 0.5 s lifetime, so alpha has gone from 1 to about 0.5. One
    // frame more or less shifts it by about 0.033, which the tolerance allows.
    EXPECT_NEAR(burst.particles()[0].color.a, 0.5f, 0.05f);
    Time::SetTimeScale(0.0f);
    // A full second of frames is twice the lifetime, so the burst would be gone if it ran on
    // unscaled time.
    rt.RunFrames(60, kFrame);
    EXPECT_EQ(burst.aliveCount(), 12);  // paused with the game
    // The scale is static and shared by the whole process, so it has to go back to 1 for this test
    // and for those that run after it.
    Time::SetTimeScale(1.0f);
    // 20 more frames bring the scaled age to about 0.58 s, past the lifetime.
    rt.RunFrames(20, kFrame);
    EXPECT_EQ(burst.aliveCount(), 0);
    EXPECT_FALSE(burst.isPlaying());
}

TEST(RenderSystemTest, scenes_author_cameras_renderers_lights_and_fog) {
    // Has to come before the scene is loaded, because the scene names its components by type
    // string.
    RegisterRenderComponents();
    test::ScratchAssets assets;
    assets.Write("materials/wall.json", R"({"shader": "lit", "textures": {"_MainTex": "gen/wallpaper"}})");
    assets.Write("scenes/2-hall.json", R"({"name": "Hall", "objects": [
      {"name": "Setup", "components": [{"type": "SceneLighting", "fog": true, "fogColor": "#202028",
                                        "fogDensity": 0.08, "fogMode": "Exponential"}]},
      {"name": "Eye", "tag": "MainCamera", "position": [0, 1.6, 0], "components": [
         {"type": "Camera", "farClipPlane": 20, "clearFlags": "SolidColor", "backgroundColor": "#101010"},
         {"type": "ImageEffect", "material": "materials/none.json"}]},
      {"name": "Wall", "position": [0, 1.5, 4], "scale": [6, 3, 0.2], "components": [
         {"type": "MeshRenderer", "mesh": "box", "materials": ["materials/wall.json"], "isStatic": true}]},
      {"name": "Lamp", "position": [0, 2.5, 2], "rotation": [90, 0, 0], "components": [
         {"type": "Light", "lightType": "Spot", "spotAngle": 70, "range": 12, "intensity": 2, "color": "#ffeecc"}]}
    ]})");
    assets.Write("scenes/3-typo.json", R"({"name": "Typo", "objects": [
      {"name": "Lamp", "components": [{"type": "Light", "range": 12, "colour": "#ffeecc"}]}]})");
    RuntimeOptions options;
    options.assetDir = assets.root();
    // Built after the files are written; the scenes are then loaded by the number in front of
    // their file names, 2 and 3.
    Runtime rt(options);
    RenderSystem& rs = RenderSystem::AddHeadless(rt);
    LogCapture cap;
    ASSERT_TRUE(rt.LoadSceneNow(2));
    EXPECT_TRUE(cap.ContainsError("materials/none.json"));  // drawn magenta, the scene still loads

    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, FogMode::Exponential);
    // Exponential fog is 1 - exp(-density * distance): 0.08 * 10 is 0.8, which gives about 0.55.
    EXPECT_NEAR(RenderSettings::FogAmount(10.0f), 1.0f - std::exp(-0.8f), 1e-5f);
    Camera* eye = Camera::main();
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->name(), "Eye");
    EXPECT_EQ(eye->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(eye->farClipPlane, 20.0f);
    EXPECT_TRUE(eye->object().GetComponent<ImageEffect>()->material->isMissing());
    auto* wall = rt.world().FindComponent<MeshRenderer>();
    ASSERT_TRUE(wall && wall->sharedMaterial());
    EXPECT_TRUE(wall->isStatic);
    EXPECT_EQ(wall->sharedMaterial()->GetTexture("_MainTex")->width(), 256);
    auto* lamp = rt.world().FindComponent<Light>();
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->type, LightType::Spot);
    EXPECT_FLOAT_EQ(lamp->spotAngle, 70.0f);
    rt.Frame(kFrame);
    EXPECT_EQ(rs.stats().effectPasses, 1);

    EXPECT_FALSE(rt.LoadSceneNow(3));  // a misspelt field stops that scene; the hall stays
    // The error has to name the misspelt field itself, so that an author can find it in the file.
    EXPECT_TRUE(cap.ContainsError("colour"));
    EXPECT_TRUE(rt.world().FindComponent<Light>());
}

}  // namespace
}  // namespace pf

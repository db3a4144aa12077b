#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SolidDetail.h"

namespace pf {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        RenderSystem::AddHeadless(rt);
        camObject.transform().SetPosition(Vec3(0, 1.6f, 0));
        cam.farClipPlane = 50.0f;
    }
    MeshRenderer& Box(const Vec3& at, std::shared_ptr<Material> m, bool isStatic = false, const char* name = "Box") {
        SceneObject& o = rt.world().CreateObject(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = box;
        r.materials = {std::move(m)};
        r.SetStatic(isStatic);
        return r;
    }
    Light& PointLight(const Vec3& at, float range, float intensity = 1.0f) {
        SceneObject& o = rt.world().CreateObject("Lamp");
        o.transform().SetPosition(at);
        auto& l = o.AddComponent<Light>();
        l.range = range;
        l.intensity = intensity;
        return l;
    }
    const DrawList& Build() {
        batcher.Update(rt.world());
        CameraView view = CameraView::For(cam);
        view.fog = RenderSettings::fog;  // as the render system sees it
        builder.Build(view, rt.world(), batcher, list);
        return list;
    }

    Runtime rt;
    SceneObject& camObject = rt.world().CreateObject("Eye");
    Camera& cam = camObject.AddComponent<Camera>();
    std::shared_ptr<Mesh> box = MeshBuilder::Box();
    std::shared_ptr<Material> wood = std::make_shared<Material>("lit");
    StaticBatcher batcher;
    DrawListBuilder builder;
    DrawList list;
};

TEST_F(DrawListTest, only_what_the_camera_can_see_is_drawn_nearest_first) {
    Box(Vec3(0, 1, 10), wood, false, "Far");
    Box(Vec3(0, 1, 3), wood, false, "Near");
    Box(Vec3(0, 1, -5), wood, false, "Behind");
    Box(Vec3(0, 1, 80), wood, false, "BeyondFarClip");
    Box(Vec3(40, 1, 5), wood, false, "Aside");
    auto& hidden = Box(Vec3(0, 1, 5), wood, false, "Hidden");
    hidden.SetVisible(false);
    auto glass = std::make_shared<Material>("sprite");
    Box(Vec3(0, 1, 6), glass, false, "GlassNear");
    Box(Vec3(0, 1, 12), glass, false, "GlassFar");

    const DrawList& l = Build();
    ASSERT_EQ(l.opaque.size(), 2u);
    EXPECT_LT(l.opaque[0].distance, l.opaque[1].distance);
    EXPECT_FLOAT_EQ(l.opaque[1].model[3].z, 10.0f);
    ASSERT_EQ(l.transparent.size(), 2u);
    EXPECT_FLOAT_EQ(l.transparent[0].model[3].z, 12.0f);  // blended: farthest first
    EXPECT_EQ(l.culled, 3);
}

TEST_F(DrawListTest, static_level_geometry_merges_into_batches_by_material_and_area) {
    auto stone = std::make_shared<Material>("lit");
    for (int i = 0; i < 10; ++i) Box(Vec3(i * 0.3f, 0, 2), wood, true);
    for (int i = 0; i < 4; ++i) Box(Vec3(i * 0.5f, 1, 2), stone, true);
    auto& far = Box(Vec3(-8, 0, 20), wood, true);  // another cell, not behind the others
    const DrawList& l = Build();
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(l.opaque.size(), 3u);
    std::size_t triangles = 0;
    for (const auto& b : batcher.batches()) triangles += b.mesh->triangleCount();
    // Every box; no lamp reaches them, so each is as coarse as fog allows.
    EXPECT_EQ(triangles, 15u * SolidDetail::For(*box, Vec3(1.0f), SolidDetail::kUnlitSpacing).triangleCount());

    far.SetVisible(false);  // hiding a static renderer rebuilds its batch
    EXPECT_TRUE(batcher.Update(rt.world()));
    EXPECT_EQ(batcher.batches().size(), 2u);
    EXPECT_FALSE(batcher.Update(rt.world()));

    // A renderer made static behind the batcher's back is still drawn, on its own.
    auto& late = Box(Vec3(-3, 0, 6), wood);
    late.isStatic = true;
    const DrawList& again = Build();
    EXPECT_EQ(again.opaque.size(), 3u);
}

TEST_F(DrawListTest, each_surface_takes_the_four_lights_that_reach_it_most) {
    auto& target = Box(Vec3(0, 1, 5), wood);
    (void)target;
    PointLight(Vec3(0, 2, 5), 6.0f, 1.0f);    // 0: on top of it
    PointLight(Vec3(1, 2, 5), 6.0f, 0.2f);    // 1: near but faint
    PointLight(Vec3(3, 2, 5), 6.0f, 1.0f);    // 2
    PointLight(Vec3(-3, 2, 5), 6.0f, 1.0f);   // 3
    PointLight(Vec3(0, 2, 9), 8.0f, 2.0f);    // 4
    PointLight(Vec3(0, 2, 30), 5.0f, 5.0f);   // 5: cannot reach it
    auto& off = PointLight(Vec3(0, 1.5f, 5), 6.0f, 9.0f);
    off.SetOn(false);
    const DrawList& l = Build();
    ASSERT_EQ(l.opaque.size(), 1u);
    const DrawItem& item = l.opaque[0];
    ASSERT_EQ(item.lightCount, 4);
    std::vector<Vec3> chosen;
    for (int k = 0; k < item.lightCount; ++k) chosen.push_back(l.lights[item.lights[k]].position);
    auto has = [&](Vec3 p) { return std::find(chosen.begin(), chosen.end(), p) != chosen.end(); };
    EXPECT_TRUE(has(Vec3(0, 2, 5)));
    EXPECT_TRUE(has(Vec3(0, 2, 9)));
    EXPECT_FALSE(has(Vec3(1, 2, 5)));  // the faint one loses to the bright ones
    EXPECT_FALSE(has(Vec3(0, 1.5f, 5)));
}

TEST_F(DrawListTest, level_solids_take_a_fine_grid_only_on_the_faces_a_lamp_lights) {
    // A 10 x 1 x 10 m slab of ground; the lamp stands 2 m above its middle, reaching 4 m.
    const Mat4 ground = glm::scale(Mat4(1.0f), Vec3(10.0f, 1.0f, 10.0f));
    const std::vector<SolidDetail::Lamp> above{{Vec3(0, 2.5f, 0), 4.0f}}, aside{{Vec3(30, 2.5f, 0), 4.0f}};
    const auto lit = [](int across, int up) { return 2u * across * up; };  // triangles of a face grid
    struct Case {
        const char* what;
        std::vector<SolidDetail::Lamp> lamps;
        std::size_t triangles;
    };
    const Case cases[] = {
        // the top a 20 x 20 grid; the sides (5.4 m from the lamp) and the bottom (the lamp is
        // behind it) stay coarse
        {"lamp above", above, lit(20, 20) + 4 * lit(10, 1) + lit(10, 10)},
        {"lamp beside a side", {{Vec3(6, 0, 0), 2.0f}}, lit(10, 10) * 2 + 3 * lit(10, 1) + lit(20, 2)},
        {"lamp out of reach", aside, lit(10, 10) * 2 + 4 * lit(10, 1)},
        {"no lamps", {}, lit(10, 10) * 2 + 4 * lit(10, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolidDetail::ForPlaced(box, ground, c.lamps)->triangleCount(), c.triangles) << c.what;

    // Round solids: a star of 30 cm and a 3 cm railing bar need far fewer sides than a big dome.
    const auto sphere = MeshBuilder::Sphere(), cylinder = MeshBuilder::Cylinder();
    EXPECT_LT(SolidDetail::For(*sphere, Vec3(0.3f)).triangleCount() * 3, sphere->triangleCount());
    EXPECT_LT(SolidDetail::For(*cylinder, Vec3(0.03f, 1.9f, 0.03f)).triangleCount() * 2, cylinder->triangleCount());
    EXPECT_EQ(&SolidDetail::For(*sphere, Vec3(4.0f)), sphere.get());
}

TEST_F(DrawListTest, surfaces_deep_in_the_fog_are_drawn_without_their_texture) {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogDensity = 0.05f;  // 95 % fog at 34.6 m
    auto glass = std::make_shared<Material>("sprite");
    Box(Vec3(0, 1, 30), wood, false, "Near");
    Box(Vec3(0, 1, 40), wood, false, "DeepInFog");
    Box(Vec3(0, 1, 42), glass, false, "BlendedDeepInFog");
    const DrawList& l = Build();
    ASSERT_EQ(l.opaque.size(), 2u);
    EXPECT_FALSE(l.opaque[0].fogged);
    EXPECT_TRUE(l.opaque[1].fogged);
    ASSERT_EQ(l.transparent.size(), 1u);
    EXPECT_FALSE(l.transparent[0].fogged);  // its texture's alpha still counts
    RenderSettings::fog = false;
    EXPECT_FALSE(Build().opaque[1].fogged);
    RenderSettings::Reset();

    // What it is drawn in instead: the texture's mean colour, as its smallest mip shows it.
    Texture stripes(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) stripes.SetPixel(x, y, x % 2 ? Color(1, 0.5f, 0, 1) : Color(0, 0.5f, 1, 0.5f));
    Color mean;
    ASSERT_TRUE(stripes.MeanColor(mean));
    EXPECT_NEAR(mean.r, 0.5f, 0.01f);
    EXPECT_NEAR(mean.g, 0.5f, 0.01f);
    EXPECT_NEAR(mean.a, 0.75f, 0.01f);
    stripes.Fill(Color(0.2f, 0.2f, 0.2f, 1));
    stripes.Apply();
    ASSERT_TRUE(stripes.MeanColor(mean));
    EXPECT_NEAR(mean.r, 0.2f, 0.01f);  // worked out again for the new pixels
    EXPECT_FALSE(Texture::WithoutPixels(4, 4)->MeanColor(mean));
}

TEST_F(DrawListTest, a_missing_mesh_draws_with_the_magenta_material) {
    auto& r = Box(Vec3(0, 1, 4), wood);
    auto missing = MeshBuilder::Box();
    missing->MarkMissing();
    r.mesh = missing;
    const DrawList& l = Build();
    ASSERT_EQ(l.opaque.size(), 1u);
    EXPECT_TRUE(l.opaque[0].material->isMissing());
}

}  // namespace
}  // namespace pf

#include <gtest/gtest.h>

#include "GlTestScene.h"
#include "platform/log/Log.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/RenderSettings.h"

namespace pf {
namespace {

using test::Near;

constexpr double kFrame = 1.0 / 60.0;

TEST(GlRenderTest, a_solid_scene_shows_its_colours_where_they_should_be) {
    Runtime rt;
    RenderSystem* rs = test::OpenGl(rt);
    ASSERT_TRUE(rs);
    test::AddCamera(rt, Vec3(0, 0, -5), Vec3(0), Color(0, 0, 1, 1));
    test::AddSolid(rt, "box", Vec3(0, 0, 0), Vec3(1.5f), test::Unlit(Color(1, 0, 0, 1)), "Red");
    test::AddSolid(rt, "box", Vec3(-2.5f, 0, 0), Vec3(1.0f), std::make_shared<Material>("nonsense"), "Missing");
    rt.Frame(kFrame);
    const test::Picture p = test::Grab(*rs);
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 180);
    EXPECT_TRUE(Near(p.Around(160, 90), Color(1, 0, 0, 1))) << test::Describe(p.Around(160, 90));
    EXPECT_TRUE(Near(p.Around(10, 10), Color(0, 0, 1, 1))) << test::Describe(p.Around(10, 10));
    // -X is to the left: the missing one is magenta on the left.
    const int left = static_cast<int>(160 - 2.5f / 5.0f / std::tan(glm::radians(30.0f)) * 90);
    EXPECT_TRUE(Near(p.Around(left, 90), Color(1, 0, 1, 1))) << test::Describe(p.Around(left, 90));
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(GlRenderTest, a_camera_clearing_to_the_sky_shows_sky_above_and_ground_below) {
    Runtime rt;
    RenderSystem* rs = test::OpenGl(rt);
    ASSERT_TRUE(rs);
    Camera& cam = test::AddCamera(rt, Vec3(0, 1, 0), Vec3(0), Color(0, 0, 0, 1));
    cam.clearFlags = CameraClearFlags::Skybox;
    RenderSettings::skyColor = Color(0, 0, 1, 1);
    RenderSettings::horizonColor = Color(1, 1, 1, 1);
    RenderSettings::groundColor = Color(0, 1, 0, 1);
    // Something drawn before the sky, with a light, in fog.
    test::AddSolid(rt, "box", Vec3(3, 1, 5), Vec3(1), test::Lit(Color(1, 1, 1, 1)));
    rt.world().CreateObject("Lamp").AddComponent<Light>();
    RenderSettings::fog = true;
    for (bool withEffect : {false, true}) {
        SCOPED_TRACE(withEffect ? "through an image effect" : "straight");
        if (withEffect) cam.object().AddComponent<ImageEffect>().material = std::make_shared<Material>("horror");
        rt.Frame(1.0 / 60.0);
        const test::Picture p = test::Grab(*rs);
        const Color top = p.Around(160, 2), middle = p.Around(160, 86), bottom = p.Around(160, 177);
        EXPECT_GT(top.b, top.r + 0.2f) << test::Describe(top);
        EXPECT_TRUE(Near(middle, Color(1, 1, 1, 1), 0.2f)) << test::Describe(middle);
        EXPECT_GT(bottom.g, bottom.r + 0.2f) << test::Describe(bottom);
    }
}

}  // namespace
}  // namespace pf

#include <gtest/gtest.h>

#include "GlTestScene.h"
#include "platform/log/Log.h"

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

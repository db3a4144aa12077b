#include <gtest/gtest.h>

#include "GlTestScene.h"
#include "platform/log/Log.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/OverlayPainter.h"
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

// A camera at eye height clearing to a plain sky: blue above, white at the horizon, green below.
Camera& SkyCamera(Runtime& rt) {
    Camera& cam = test::AddCamera(rt, Vec3(0, 1, 0), Vec3(0), Color(0, 0, 0, 1));
    cam.clearFlags = CameraClearFlags::Skybox;
    RenderSettings::skyColor = Color(0, 0, 1, 1);
    RenderSettings::horizonColor = Color(1, 1, 1, 1);
    RenderSettings::groundColor = Color(0, 1, 0, 1);
    return cam;
}

TEST(GlRenderTest, a_camera_clearing_to_the_sky_shows_sky_above_and_ground_below) {
    Runtime rt;
    RenderSystem* rs = test::OpenGl(rt);
    ASSERT_TRUE(rs);
    Camera& cam = SkyCamera(rt);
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

TEST(GlRenderTest, the_sky_shows_wherever_no_wall_stands_before_the_far_clip) {
    Runtime rt;
    RenderSystem* rs = test::OpenGl(rt);
    ASSERT_TRUE(rs);
    Camera& cam = SkyCamera(rt);
    // A static corridor wall on the left running from 1 m to 41 m ahead: level geometry that
    // hides the sky. Seen at 5 m it stands 47 pixels left of the middle, at 20 m 12 pixels.
    test::AddSolid(rt, "box", Vec3(-1.5f, 1, 21), Vec3(0.2f, 8, 40), test::Unlit(Color(1, 0, 0, 1)), "Wall").SetStatic(true);
    auto horror = std::make_shared<Material>("horror");
    struct Case {
        const char* what;
        float farClip;
        float bulge;  // the horror lens, -1 without the effect
        bool farPartShows;
    };
    const Case cases[] = {
        {"the wall in reach", 100.0f, -1.0f, true},
        {"the wall's far part beyond the far clip", 10.0f, -1.0f, false},
        {"the picture bulging", 100.0f, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cam.farClipPlane = c.farClip;
        if (c.bulge >= 0.0f && !cam.object().GetComponent<ImageEffect>()) cam.object().AddComponent<ImageEffect>().material = horror;
        horror->SetFloat("_BulgeAmount", std::max(c.bulge, 0.0f));
        for (int i = 0; i < 3; ++i) rt.Frame(kFrame);  // an effect's own path settles after a frame
        const test::Picture p = test::Grab(*rs);
        const Color nearPart = p.Around(113, 90), farPart = p.Around(148, 90), open = p.Around(280, 90), top = p.Around(280, 2);
        EXPECT_TRUE(Near(open, Color(1, 1, 1, 1), 0.25f)) << test::Describe(open);  // the horizon
        EXPECT_GT(top.b, top.r + 0.2f) << test::Describe(top);
        EXPECT_TRUE(Near(nearPart, Color(1, 0, 0, 1), 0.25f)) << test::Describe(nearPart);
        if (c.farPartShows) {
            EXPECT_TRUE(Near(farPart, Color(1, 0, 0, 1), 0.25f)) << test::Describe(farPart);
        } else {
            EXPECT_TRUE(Near(farPart, open, 0.1f)) << test::Describe(farPart);
        }
    }
}

}  // namespace
}  // namespace pf

#include "platform/render/ParticleBurst.h"

namespace pf {
namespace {

TEST(GlRenderTest, journal_pages_hide_the_quarters_not_yet_found) {
    Runtime rt;
    RenderSystem* rs = test::OpenGl(rt);
    ASSERT_TRUE(rs);
    test::AddCamera(rt, Vec3(0, 0, -1), Vec3(0), Color(0, 0, 0, 1));
    auto page = std::make_shared<Material>("page");
    auto picture = std::make_shared<Texture>(2, 2);
    picture->Fill(Color(0.9f, 0.1f, 0.1f, 1));  // the page's print: red all over
    page->SetTexture("_Overlay", picture);
    page->SetColor("_Color", Color(0.8f, 0.8f, 0.8f, 1));  // white paper, greyed
    page->SetFloat("_Reveal2", 1.0f);  // top-right missing
    page->SetFloat("_Reveal3", 1.0f);  // bottom-left missing
    test::AddSolid(rt, "quad", Vec3(0), Vec3(1.0f), page, "Page");
    rt.Frame(1.0 / 60.0);
    const test::Picture p = test::Grab(*rs);
    // The quad fills the middle 180 x 180 pixels: quarters at +-45 pixels from the centre.
    const Color topLeft = p.Around(115, 45), topRight = p.Around(205, 45);
    const Color bottomLeft = p.Around(115, 135), bottomRight = p.Around(205, 135);
    for (const Color& shown : {topLeft, bottomRight}) EXPECT_TRUE(Near(shown, Color(0.9f, 0.1f, 0.1f, 1))) << test::Describe(shown);
    for (const Color& hidden : {topRight, bottomLeft}) {
        EXPECT_LT(std::abs(hidden.r - hidden.g), 0.05f) << test::Describe(hidden);  // blank paper
        EXPECT_GT(hidden.g, 0.4f) << test::Describe(hidden);
    }
}

TEST(GlRenderTest, a_particle_burst_lights_up_where_it_flies) {
    Runtime rt;
    RenderSystem* rs = test::OpenGl(rt);
    ASSERT_TRUE(rs);
    test::AddCamera(rt, Vec3(0, 0, -3), Vec3(0), Color(0, 0, 0, 1));
    SceneObject& o = rt.world().CreateObject("Sparks");
    auto& burst = o.AddComponent<ParticleBurst>();
    burst.count = 200;
    burst.speed = 0.5f;
    burst.startSize = 0.3f;
    burst.lifetime = 2.0f;
    burst.startColor = Color(1, 0.6f, 0.1f, 1);
    burst.Play();
    rt.Frame(1.0 / 60.0);
    const Color centre = test::Grab(*rs).Around(160, 90, 4);
    EXPECT_GT(centre.r, 0.5f) << test::Describe(centre);
    burst.Stop();
    rt.Frame(1.0 / 60.0);
    EXPECT_LT(test::Grab(*rs).Around(160, 90, 4).r, 0.05f);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The player leans into a wall that stands nearer than the hands: hands drawn in front stay
// whole and in view, whatever the wall (a static one also hides what is behind it from the
// culling); ordinary things behind the wall stay hidden. A security camera's feed sees the
// hands where they are, behind the wall.
TEST(GlRenderTest, hands_drawn_in_front_are_never_covered_by_a_wall_nearer_than_they_are) {
    struct Case {
        bool drawInFront, staticWall, feed;
        Color centre;
    };
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    for (const Case& c : {Case{false, false, false, red}, Case{true, false, false, green}, Case{true, true, false, green},
                          Case{true, false, true, red}}) {
        SCOPED_TRACE(std::string(c.drawInFront ? "in front" : "in place") + (c.staticWall ? ", static wall" : "") +
                     (c.feed ? ", through a feed" : ""));
        Runtime rt;
        RenderSystem* rs = test::OpenGl(rt);
        ASSERT_TRUE(rs);
        Camera& cam = test::AddCamera(rt, Vec3(0, 0, -5), Vec3(0), Color(0, 0, 1, 1));
        cam.nearClipPlane = 0.05f;
        test::AddSolid(rt, "box", Vec3(0, 0, -4.7f), Vec3(6, 6, 0.1f), test::Unlit(red), "Wall").SetStatic(c.staticWall);
        MeshRenderer& hand = test::AddSolid(rt, "box", Vec3(0, 0, -4.4f), Vec3(0.2f), test::Unlit(green), "Hand");
        hand.drawInFront = c.drawInFront;
        if (c.feed) {
            auto feed = std::make_shared<RenderTexture>(320, 180);
            cam.targetTexture = feed;
            rs->AddOverlay([feed](OverlayPainter& o) { o.DrawRect(Vec2(0, 0), Vec2(320, 180), feed.get(), Color(1)); });
        }
        rt.Frame(kFrame);
        const test::Picture p = test::Grab(*rs);
        EXPECT_TRUE(Near(p.Around(160, 90), c.centre)) << test::Describe(p.Around(160, 90));
        EXPECT_TRUE(Near(p.Around(10, 10), red)) << "the wall fills the rest: " << test::Describe(p.Around(10, 10));
    }
}

}  // namespace
}  // namespace pf
